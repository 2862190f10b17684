-- The font a user chose for a place.
-- args: int,int
SELECT FaceName, Color, Height, Bold, Italic, Underline, StrikeOut
FROM Font_Setting WHERE Person_No = %d AND Place = %d
