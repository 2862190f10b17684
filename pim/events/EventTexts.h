#pragma once
// How an event reads in the lists: its date rule ("提醒时间"), its lead time ("提前提醒")
// and whether it still occurs ("状态").
#include "pim/EventRecord.h"

// "2012年3月5日08:30:00", "每年3月的每星期一", "每星期五", "每日", "每年闰四月初十".
QString EventDateText(const EventRecord& event);
// "提前5天", "提前2小时", "提前30分钟"; empty without a lead time.
QString EventLeadText(int aheadOf);
// Whether the rule has an occurrence from now on.
bool IsEventValid(const EventRecord& event, const CDateTime& now);
// "有效" or "过期".
QString EventStateText(const EventRecord& event, const CDateTime& now);
