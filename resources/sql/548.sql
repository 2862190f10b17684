-- A user's settings row, with the stored password form.
-- args: int
SELECT Person_No, Person_Name, Person_Password, Person_Level, State, Work_Music, Welcome_Word,
       Welcome_Picture, Color_Type, FontType, Address_Share, Event_Share, Log_Share, NoteBook_Share,
       Voucher_Input, Display_Mode, BK_Color, Btn_Color, Navi_Color, NaviBorder_Color, Main_Color,
       MainCap_Color, Scroll_Color, Frame_Color
FROM Person WHERE Person_No = %d
