-- Changes an event: content (reversed), year, month, week, day, has a time, its time, lead
-- seconds, calendar, next reminder, next occurrence, event.
-- args: text,int,int,int,int,flag,datetime,int,flag,datetime,datetime,int
UPDATE Event SET Content = %s, YYear = %d, MMonth = %d, Week = %d, DDay = %d, HaveTime = %d, PromptTime = %s,
                 AheadOf = %d, IsSolar = %d, RemindTime = %s, EventOccur = %s
WHERE Event_No = %d
