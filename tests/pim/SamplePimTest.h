#pragma once
// The sample database opened as the program opens it, and a frame with the personal
// information module logged on to it as its first member.
#include "pim/ui/PimModule.h"
#include "foundation/db/Database.h"
#include "shell/CMainFrame.h"
#include "support/TestDatabase.h"
#include "support/TestFolders.h"

#include <QSize>
#include <gtest/gtest.h>

class SamplePimTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
    }
    void TearDown() override { ResetDataLayerForTesting(); }

    // Shows `frame` at `size`, logs member 1 on to the sample and opens `view`.
    static void LogOnAndOpen(CMainFrame& frame, int view, QSize size = {1100, 640})
    {
        RegisterPimModule(frame.Modules());
        frame.resize(size);
        frame.show();
        frame.SetDemoDatabase(true);
        frame.SetRequestedUser(1);
        frame.StartUserSession();
        frame.ExecuteCommand(view);
    }
};
