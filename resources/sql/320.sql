-- The background a user chose for a place.
-- args: int,int
SELECT BkType, Color, BkImage, Display, Transparent
FROM Background_Setting WHERE Person_No = %d AND Place = %d
