-- Whether any event was kept.
-- args:
SELECT Event_No FROM Event LIMIT 1
