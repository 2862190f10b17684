/*
 * Ties a settings batch to an object's lifetime through its constructor and destructor.
 */
#include "SettingsBatch.h"

#include "SettingsStore.h"

SettingsBatch::SettingsBatch()
{
    SettingsStore::beginBatch();
}

SettingsBatch::~SettingsBatch()
{
    SettingsStore::endBatch();
}
