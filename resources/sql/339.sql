-- Updates the font of a user and place: face, height, colour, the four styles, user, place.
-- args: text,int,int,flag,flag,flag,flag,int,int
UPDATE Font_Setting SET FaceName = %s, Height = %d, Color = %d, Bold = %d, Italic = %d,
       Underline = %d, StrikeOut = %d
WHERE Person_No = %d AND Place = %d
