-- A user's home-page prompt settings.
-- args: int
SELECT Welcome, CreditCard, Chargeup, Event, Birthday, BirthdayAheadof, Festa, FestaAheadof
FROM Prompt_Setting WHERE Person_No = %d
