-- Adds the font of a user and place: user, place, face, height, colour and the four styles.
-- args: int,int,text,int,int,flag,flag,flag,flag
INSERT INTO Font_Setting (Person_No, Place, FaceName, Height, Color, Bold, Italic, Underline, StrikeOut)
VALUES (%d, %d, %s, %d, %d, %d, %d, %d, %d)
