-- Updates a user's home-page prompt settings: the eight values, then the user.
-- args: int,int,int,int,int,int,int,int,int
UPDATE Prompt_Setting SET Welcome = %d, CreditCard = %d, Chargeup = %d, Event = %d, Birthday = %d,
       BirthdayAheadof = %d, Festa = %d, FestaAheadof = %d
WHERE Person_No = %d
