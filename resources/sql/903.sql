-- The user's events whose reminder moment has come: now, user. Moments are Gregorian for
-- lunar events too. A stored 0 is no reminder.
-- args: datetime,int
SELECT Event_No, EventOccur, HaveTime, Content FROM Event
WHERE RemindTime IS NOT NULL AND RemindTime <> 0 AND RemindTime <= %s AND Person_No = %d
ORDER BY RemindTime, Event_No
