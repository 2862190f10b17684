-- A new weather at a place of the most-recently-used order.
-- args: text,int
INSERT INTO Weather (Weather, LastUsed) VALUES (%s, %d)
