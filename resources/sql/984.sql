-- Sets the day of a one-time event: year, month, day, event.
-- args: int,int,int,int
UPDATE Event SET YYear = %d, MMonth = %d, DDay = %d WHERE Event_No = %d
