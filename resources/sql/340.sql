-- Adds the background of a user and place: user, place, type, colour, picture, display, transparency.
-- args: int,int,int,int,text,int,int
INSERT INTO Background_Setting (Person_No, Place, BkType, Color, BkImage, Display, Transparent)
VALUES (%d, %d, %d, %d, %s, %d, %d)
