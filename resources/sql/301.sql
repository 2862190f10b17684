-- The events, the most recently added first (the row an insert has just written).
-- args:
SELECT Event_No, Person_No, Content, Type, IsSolar, YYear, MMonth, DDay, Week, HaveTime, PromptTime,
       AheadOf, RemindTime, EventOccur
FROM Event ORDER BY Event_No DESC
