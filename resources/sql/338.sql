-- Writes a diary page's text (stored reversed).
-- args: text,int
UPDATE Diary SET Log_Text = %s WHERE Log_No = %d
