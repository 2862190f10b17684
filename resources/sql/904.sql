-- One event's rule and next occurrence, for the reminder pop-up's answers.
-- args: int
SELECT Event_No, YYear, MMonth, DDay, Week, AheadOf, HaveTime, PromptTime, IsSolar, EventOccur FROM Event
WHERE Event_No = %d
