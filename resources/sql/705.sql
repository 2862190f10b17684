-- The weathers, the one used last first.
-- args:
SELECT WeatherID, Weather, LastUsed FROM Weather ORDER BY LastUsed, WeatherID
