-- Adds an event: owner, content (reversed), year, month, week, day, has a time, its time,
-- remind mode, lead seconds, calendar, next reminder, next occurrence.
-- args: int,text,int,int,int,int,flag,datetime,int,int,flag,datetime,datetime
INSERT INTO Event (Person_No, Content, YYear, MMonth, Week, DDay, HaveTime, PromptTime, Type, AheadOf, IsSolar,
                   RemindTime, EventOccur)
VALUES (%d, %s, %d, %d, %d, %d, %d, %s, %d, %d, %d, %s, %s)
