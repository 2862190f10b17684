-- The sample users hear the tunes shipped in the program folder's Music/ (a relative folder
-- lies in the program folder).
UPDATE Person SET Work_Music = 'Music';
