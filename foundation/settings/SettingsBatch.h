#pragma once
// One user action's settings written with one write and one sync: while a batch lives, values
// go to the store's memory (and read back from there), and the outermost batch writes them to
// the file as it ends. Batches nest.
class SettingsBatch
{
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
};
