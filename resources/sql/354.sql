-- Deletes one event.
-- args: int
DELETE FROM Event WHERE Event_No = %d
