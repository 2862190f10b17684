-- The name of one weather.
-- args: int
SELECT Weather FROM Weather WHERE WeatherID = %d
