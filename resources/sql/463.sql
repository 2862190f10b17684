-- Adds a user's home-page prompt settings: the user, then the eight values.
-- args: int,int,int,int,int,int,int,int,int
INSERT INTO Prompt_Setting (Person_No, Welcome, CreditCard, Chargeup, Event, Birthday,
                            BirthdayAheadof, Festa, FestaAheadof)
VALUES (%d, %d, %d, %d, %d, %d, %d, %d, %d)
