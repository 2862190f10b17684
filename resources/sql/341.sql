-- Updates the background of a user and place: type, colour, picture, display, transparency, user, place.
-- args: int,int,text,int,int,int,int
UPDATE Background_Setting SET BkType = %d, Color = %d, BkImage = %s, Display = %d, Transparent = %d
WHERE Person_No = %d AND Place = %d
