-- The events with their rules; callers add " WHERE " and the conditions (share filter, key).
-- args:
SELECT Event_No, Person_No, Content, Type, IsSolar, YYear, MMonth, DDay, Week, HaveTime, PromptTime, AheadOf, RemindTime, EventOccur FROM Event
