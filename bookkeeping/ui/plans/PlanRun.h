#pragma once
// One run of the scheduled bookkeeping in steps on the event loop: load what is due, let the
// user confirm (the window waits without blocking), book, report, repay the cards.
#include "bookkeeping/CExecuteCP.h"
#include "shell/ThemeColors.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class CChargeupPlanConfirm;

class PlanRun : public QObject, private PlanRunHost
{
    Q_OBJECT

public:
    PlanRun(int personNo, std::function<void()> finished);
    ~PlanRun() override;

    void SetLook(const ThemeColors& theme, const QFont& font);
    // What the confirmation's 修改账单 runs as: the window has no owner to ask.
    void SetDialogUser(bool systemSet, int voucherInput)
    {
        m_systemSet = systemSet;
        m_voucherInput = voucherInput;
    }
    // Called as soon as the plans are booked, before the report: the open views reload, since
    // the bookings renumbered their months.
    void SetBookedHandler(std::function<void()> booked) { m_booked = std::move(booked); }
    void Start();
    // Closes a waiting window; nothing more is booked and `finished` is not called.
    void Stop();
    CChargeupPlanConfirm* Window() const { return m_window; }

private:
    bool ShowPlans(QList<ChargeupPlan>& plans, PlanWindowMode mode) override;
    void Tell(const QString& message) override;

    void showWindow(PlanWindowMode mode, void (PlanRun::*next)());
    void book();
    void finish();

    CExecuteCP m_executor;
    std::function<void()> m_finished;
    std::function<void()> m_booked;
    QPointer<CChargeupPlanConfirm> m_window;
    std::optional<ThemeColors> m_theme;
    QFont m_font;
    bool m_stopped = false;
    int m_personNo;
    bool m_systemSet = false;
    int m_voucherInput = 0;
};
