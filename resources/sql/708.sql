-- Gives one weather its place in the most-recently-used order.
-- args: int,int
UPDATE Weather SET LastUsed = %d WHERE WeatherID = %d
