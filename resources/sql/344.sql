-- Stores a user's interface settings: welcome words, music folder, picture, colour scheme,
-- font size, the eight own colours (BK, Btn, Navi, NaviBorder, Main, MainCap, Scroll, Frame),
-- then the user.
-- args: text,text,text,int,int,int,int,int,int,int,int,int,int,int
UPDATE Person SET Welcome_Word = %s, Work_Music = %s, Welcome_Picture = %s, Color_Type = %d, FontType = %d,
       BK_Color = %d, Btn_Color = %d, Navi_Color = %d, NaviBorder_Color = %d, Main_Color = %d,
       MainCap_Color = %d, Scroll_Color = %d, Frame_Color = %d
WHERE Person_No = %d
