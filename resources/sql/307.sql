-- The events with their rules and reminder moments (callers may add a WHERE).
-- args:
SELECT Event_No, Person_No, Content, Type, IsSolar, YYear, MMonth, DDay, Week, HaveTime, PromptTime, AheadOf, RemindTime, EventOccur FROM Event
