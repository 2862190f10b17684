-- Stores an event's next reminder moment and occurrence: reminder, occurrence, event.
-- args: datetime,datetime,int
UPDATE Event SET RemindTime = %s, EventOccur = %s WHERE Event_No = %d
