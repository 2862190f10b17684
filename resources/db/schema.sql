-- The schema of a Bramblecote database (user database Larkmere.mdb and sample CKSample.mdb).
--
-- Declared types decide which CDBPack getter reads a column:
--   INTEGER -> GetLong (keys, counts, "int"/"long" values, COLORREF colours)
--   SMALLINT -> GetShort and GetChar (16-bit and byte-sized codes: types, flags kept as numbers)
--   DOUBLE -> GetDouble (amounts)   DATETIME -> GetDate   BOOLEAN -> GetBool (0/1)   TEXT -> GetString
-- Dates are ISO text "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; "no date" is NULL.
-- Keys given "by the database on insert" are INTEGER PRIMARY KEY AUTOINCREMENT, so that a
-- deleted row's number is never given again.

-- The release that last upgraded the database: major << 16 | minor in hundredths (5.15 = 327695).
CREATE TABLE DB_Version (
    Ver_DB INTEGER NOT NULL
);

-- Users and their settings row.
CREATE TABLE Person (
    Person_No INTEGER PRIMARY KEY AUTOINCREMENT,
    Person_Name TEXT NOT NULL UNIQUE,
    Person_Password TEXT NOT NULL DEFAULT '', -- the stored password form; '' for no password
    Person_Level SMALLINT NOT NULL DEFAULT 1, -- 0 administrator
    State SMALLINT NOT NULL DEFAULT 0,        -- 0 normal, 1 frozen
    Work_Music TEXT NOT NULL DEFAULT '',
    Welcome_Word TEXT NOT NULL DEFAULT '',
    Welcome_Picture TEXT NOT NULL DEFAULT '',
    Color_Type SMALLINT NOT NULL DEFAULT 0,
    FontType SMALLINT NOT NULL DEFAULT 0,
    Address_Share SMALLINT NOT NULL DEFAULT 0,
    Event_Share SMALLINT NOT NULL DEFAULT 0,
    Log_Share SMALLINT NOT NULL DEFAULT 0,
    NoteBook_Share SMALLINT NOT NULL DEFAULT 0,
    Voucher_Input SMALLINT NOT NULL DEFAULT 0,
    Display_Mode SMALLINT NOT NULL DEFAULT 0,
    BK_Color INTEGER NOT NULL DEFAULT 0,
    Btn_Color INTEGER NOT NULL DEFAULT 0,
    Navi_Color INTEGER NOT NULL DEFAULT 0,
    NaviBorder_Color INTEGER NOT NULL DEFAULT 0,
    Main_Color INTEGER NOT NULL DEFAULT 0,
    MainCap_Color INTEGER NOT NULL DEFAULT 0,
    Scroll_Color INTEGER NOT NULL DEFAULT 0,
    Frame_Color INTEGER NOT NULL DEFAULT 0
);

-- Module rights of a user, 1 allowed; a user without a row has every right.
CREATE TABLE Person_Right (
    Person_No INTEGER PRIMARY KEY,
    Voucher INTEGER NOT NULL DEFAULT 1,
    VoucherQuery INTEGER NOT NULL DEFAULT 1,
    VoucherGraph INTEGER NOT NULL DEFAULT 1,
    Budget INTEGER NOT NULL DEFAULT 1,
    SystemSet INTEGER NOT NULL DEFAULT 1,
    Goods INTEGER NOT NULL DEFAULT 1,
    Address INTEGER NOT NULL DEFAULT 1,
    NoteBook INTEGER NOT NULL DEFAULT 1,
    Event INTEGER NOT NULL DEFAULT 1,
    Log INTEGER NOT NULL DEFAULT 1,
    Calendar INTEGER NOT NULL DEFAULT 1
);

-- Fonts per user and place (61 diary page text, 62 diary page header ...).
CREATE TABLE Font_Setting (
    Person_No INTEGER NOT NULL,
    Place INTEGER NOT NULL,
    FaceName TEXT NOT NULL DEFAULT '',
    Color INTEGER NOT NULL DEFAULT 0,
    Height INTEGER NOT NULL DEFAULT 12,
    Bold BOOLEAN NOT NULL DEFAULT 0,
    Italic BOOLEAN NOT NULL DEFAULT 0,
    Underline BOOLEAN NOT NULL DEFAULT 0,
    StrikeOut BOOLEAN NOT NULL DEFAULT 0,
    PRIMARY KEY (Person_No, Place)
);

-- Backgrounds per user and place; Color is kept but the user's Main colour is shown.
CREATE TABLE Background_Setting (
    Person_No INTEGER NOT NULL,
    Place INTEGER NOT NULL,
    BkType SMALLINT NOT NULL DEFAULT 0, -- 0 colour, 1 picture
    Color INTEGER NOT NULL DEFAULT 0,
    BkImage TEXT NOT NULL DEFAULT '',
    Display SMALLINT NOT NULL DEFAULT 0, -- 0 centred, 1 stretched, 2 tiled
    Transparent SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (Person_No, Place)
);

-- Home-page prompt settings per user (defaults as a missing row reads).
CREATE TABLE Prompt_Setting (
    Person_No INTEGER PRIMARY KEY,
    Welcome INTEGER NOT NULL DEFAULT 1,
    CreditCard INTEGER NOT NULL DEFAULT 1,
    Chargeup INTEGER NOT NULL DEFAULT 1,
    Event INTEGER NOT NULL DEFAULT 1,
    Birthday INTEGER NOT NULL DEFAULT 1,
    BirthdayAheadof INTEGER NOT NULL DEFAULT 10,
    Festa INTEGER NOT NULL DEFAULT 1,
    FestaAheadof INTEGER NOT NULL DEFAULT 10
);

-- The automatic backup: one row at most (none: "Backup" in the program folder, 5 copies).
CREATE TABLE Backup_Setting (
    Dir TEXT NOT NULL DEFAULT '',
    RetainFile SMALLINT NOT NULL DEFAULT 5
);

-- The chart of accounts: 3 characters at the top level, 2 more per level. A parent item
-- has ItemType 0; its type is derived from its children.
CREATE TABLE Item (
    Item_No TEXT PRIMARY KEY,
    Item_Name TEXT NOT NULL,
    ItemType SMALLINT NOT NULL DEFAULT 0
);

-- Vouchers: Voucher_No = (year * 100 + month) * 1000 + sequence.
CREATE TABLE Voucher (
    Voucher_No INTEGER PRIMARY KEY,
    Input_Time DATETIME NOT NULL,
    Input_Type SMALLINT NOT NULL,
    Person_No INTEGER NOT NULL,     -- the creator
    Checker_No INTEGER NOT NULL DEFAULT 0, -- the auditor, 0 none
    PlanID INTEGER NOT NULL DEFAULT 0,     -- the plan that booked it, 0 by hand
    DepositCode INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Voucher_Input_Time ON Voucher (Input_Time);
CREATE INDEX Voucher_Person ON Voucher (Person_No);
-- Ledger views and totals pick vouchers by entry type.
CREATE INDEX Voucher_Input_Type ON Voucher (Input_Type, Voucher_No);

-- The two or three lines of a voucher, Line_No 0, 1, 2 (the line index).
CREATE TABLE Detail_Voucher (
    Voucher_No INTEGER NOT NULL,
    Line_No SMALLINT NOT NULL,
    Content TEXT NOT NULL DEFAULT '',
    Item_No TEXT NOT NULL DEFAULT '',
    Cash DOUBLE NOT NULL DEFAULT 0,
    IsDebit BOOLEAN NOT NULL DEFAULT 0,
    PRIMARY KEY (Voucher_No, Line_No)
);
-- Covers the period totals, which sum an item's lines by voucher number alone.
CREATE INDEX Detail_Voucher_Item ON Detail_Voucher (Item_No, Voucher_No, IsDebit, Cash);

-- The kept totals of the voucher lines per item, month (yyyymm) and opening flag, in cents.
-- The bookkeeping module adds the triggers that keep them and fills them on first use.
CREATE TABLE Period_Total (
    Item_No TEXT NOT NULL,
    MonthKey INTEGER NOT NULL,
    Opening INTEGER NOT NULL,
    Debit INTEGER NOT NULL DEFAULT 0,
    Loan INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Item_No, MonthKey, Opening)
) WITHOUT ROWID;

-- Scheduled bookkeeping plans (the plan header) and their lines.
CREATE TABLE Chargeup_Plan (
    PlanID INTEGER PRIMARY KEY AUTOINCREMENT,
    YYear SMALLINT NOT NULL DEFAULT 0,
    MMonth SMALLINT NOT NULL DEFAULT 0,
    DDay SMALLINT NOT NULL DEFAULT 0,
    Week SMALLINT NOT NULL DEFAULT 0,
    Chargeup_Type SMALLINT NOT NULL DEFAULT 0,
    State SMALLINT NOT NULL DEFAULT 0,
    Last_Chargeup DATETIME,
    Input_Type SMALLINT NOT NULL,
    DepositCode INTEGER NOT NULL DEFAULT 0,
    Person_No INTEGER NOT NULL,
    Checker_No INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Detail_Plan (
    PlanID INTEGER NOT NULL,
    Line_No SMALLINT NOT NULL,
    Content TEXT NOT NULL DEFAULT '',
    Cash DOUBLE NOT NULL DEFAULT 0,
    Item_No TEXT NOT NULL DEFAULT '',
    IsDebit BOOLEAN NOT NULL DEFAULT 0,
    PRIMARY KEY (PlanID, Line_No)
);
CREATE INDEX Detail_Plan_Item ON Detail_Plan (Item_No);
-- The occurrences of plans that a run has handled (booked, or cancelled by the user), so that
-- no plan is booked twice for one day, even by two runs at once.
CREATE TABLE Chargeup_Plan_Done (
    PlanID INTEGER NOT NULL,
    Due_Date DATETIME NOT NULL,
    PRIMARY KEY (PlanID, Due_Date)
);

-- Credit cards: one row per card item (ItemType 8).
CREATE TABLE CreditCard (
    Item_No TEXT PRIMARY KEY,
    PayItem_No TEXT NOT NULL DEFAULT '',
    BillDate SMALLINT NOT NULL DEFAULT 1,
    PayDate SMALLINT NOT NULL DEFAULT 0,
    AfterBillDays SMALLINT NOT NULL DEFAULT 0,
    PayMode SMALLINT NOT NULL DEFAULT 0
);

-- Budgets: Budget_No = year * 100 + k (1-12 month, 51-54 quarter, 61 year); Budget_Type is
-- the side, 1 income, 2 expense.
CREATE TABLE Budget (
    Budget_Type SMALLINT NOT NULL,
    Budget_No INTEGER NOT NULL,
    Item_No TEXT NOT NULL,
    Cash DOUBLE NOT NULL DEFAULT 0,
    PRIMARY KEY (Budget_Type, Budget_No, Item_No)
);
CREATE INDEX Budget_Item ON Budget (Item_No);

-- Household property forecast items; Reserve1 to Reserve10 are written as 0, never read.
CREATE TABLE Home_Budget (
    BudgetID INTEGER PRIMARY KEY AUTOINCREMENT,
    Content TEXT NOT NULL DEFAULT '',
    TypeID SMALLINT NOT NULL DEFAULT 0,
    CashFrequency SMALLINT NOT NULL DEFAULT 4,
    StartDate DATETIME,
    EndDate DATETIME,
    CashType SMALLINT NOT NULL DEFAULT 0,
    Cash DOUBLE NOT NULL DEFAULT 0,
    IncreaseFrequency SMALLINT NOT NULL DEFAULT 4,
    IncreaseType SMALLINT NOT NULL DEFAULT 0,
    Increase DOUBLE NOT NULL DEFAULT 0,
    PayFrequency SMALLINT NOT NULL DEFAULT 0,
    PayPeriods INTEGER NOT NULL DEFAULT 0,
    Pay DOUBLE NOT NULL DEFAULT 0,
    Reserve1 INTEGER NOT NULL DEFAULT 0,
    Reserve2 DOUBLE NOT NULL DEFAULT 0,
    Reserve3 INTEGER NOT NULL DEFAULT 0,
    Reserve4 DOUBLE NOT NULL DEFAULT 0,
    Reserve5 DOUBLE NOT NULL DEFAULT 0,
    Reserve6 INTEGER NOT NULL DEFAULT 0,
    Reserve7 DOUBLE NOT NULL DEFAULT 0,
    Reserve8 INTEGER NOT NULL DEFAULT 0,
    Reserve9 DOUBLE NOT NULL DEFAULT 0,
    Reserve10 DOUBLE NOT NULL DEFAULT 0
);

-- Category tables, one per kind: persons, diaries, goods, memos.
CREATE TABLE Person_Class (ClassID INTEGER PRIMARY KEY AUTOINCREMENT, Class TEXT NOT NULL);
CREATE TABLE Log_Class (ClassID INTEGER PRIMARY KEY AUTOINCREMENT, Class TEXT NOT NULL);
CREATE TABLE Goods_Class (ClassID INTEGER PRIMARY KEY AUTOINCREMENT, Class TEXT NOT NULL);
CREATE TABLE NoteBook_Class (ClassID INTEGER PRIMARY KEY AUTOINCREMENT, Class TEXT NOT NULL);

-- The address book; user-defined fields add columns at run time (ALTER TABLE ... ADD).
CREATE TABLE Address (
    Address_No INTEGER PRIMARY KEY AUTOINCREMENT,
    Person_No INTEGER NOT NULL,
    ClassID INTEGER NOT NULL DEFAULT 0,
    Name VARCHAR(50) NOT NULL DEFAULT '',
    Birthday DATE,
    IsSolar BIT NOT NULL DEFAULT 1,
    Mobile VARCHAR(255),
    Telephone VARCHAR(255),
    Email VARCHAR(255),
    QQ VARCHAR(255),
    MSN VARCHAR(255),
    Company VARCHAR(255),
    HomeAddress VARCHAR(255),
    PostCode VARCHAR(255),
    Remark MEMO
);
CREATE INDEX Address_Person ON Address (Person_No);

-- The field definitions of the address book (the column-definition table).
CREATE TABLE Address_Col (
    ColName TEXT PRIMARY KEY,
    DisplayName TEXT NOT NULL DEFAULT '',
    DisplayOrder SMALLINT NOT NULL DEFAULT -1,
    ColType SMALLINT NOT NULL DEFAULT 0,
    ColLen SMALLINT NOT NULL DEFAULT 0,
    AttachColName TEXT NOT NULL DEFAULT ''
);

-- Event reminders. Content is stored reversed. RemindTime is the next instant the
-- reminder is due and EventOccur the occurrence it announces (NULL none); both are
-- Gregorian moments, for lunar events too. A lunar MMonth is negative for a leap month.
CREATE TABLE Event (
    Event_No INTEGER PRIMARY KEY AUTOINCREMENT,
    Person_No INTEGER NOT NULL,
    Content TEXT NOT NULL DEFAULT '',
    Type INTEGER NOT NULL DEFAULT 0,
    IsSolar BOOLEAN NOT NULL DEFAULT 1,
    YYear SMALLINT NOT NULL DEFAULT 0,
    MMonth SMALLINT NOT NULL DEFAULT 0,
    DDay SMALLINT NOT NULL DEFAULT 0,
    Week SMALLINT NOT NULL DEFAULT 0,
    HaveTime BOOLEAN NOT NULL DEFAULT 0,
    PromptTime DATETIME,
    AheadOf INTEGER NOT NULL DEFAULT 0,
    RemindTime DATETIME,
    EventOccur DATETIME
);
CREATE INDEX Event_Person_Remind ON Event (Person_No, RemindTime);

-- Festivals, birthdays and anniversaries of the calendar (Type 0, 1, 2).
CREATE TABLE Festa (
    FestaID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT NOT NULL,
    Type SMALLINT NOT NULL DEFAULT 0,
    IsSolar BOOLEAN NOT NULL DEFAULT 1,
    YYear SMALLINT NOT NULL DEFAULT 0,
    MMonth SMALLINT NOT NULL DEFAULT 1,
    DDay SMALLINT NOT NULL DEFAULT 0,
    Week SMALLINT NOT NULL DEFAULT 0
);

-- The diary: one page per day and author; Log_Text is stored reversed.
CREATE TABLE Diary (
    Log_No INTEGER PRIMARY KEY AUTOINCREMENT,
    Log_Date DATETIME NOT NULL,
    ClassID INTEGER NOT NULL DEFAULT 0,
    WeatherID INTEGER NOT NULL DEFAULT 0,
    Person_No INTEGER NOT NULL,
    Log_Text TEXT NOT NULL DEFAULT ''
);
CREATE INDEX Diary_Person_Date ON Diary (Person_No, Log_Date);
-- The page order: stepping to the previous or next page reads one entry of it.
CREATE INDEX Diary_Order ON Diary (Log_Date, ClassID, Log_No);

-- Weathers of the diary, LastUsed the place in most-recently-used order.
CREATE TABLE Weather (
    WeatherID INTEGER PRIMARY KEY AUTOINCREMENT,
    Weather TEXT NOT NULL,
    LastUsed INTEGER NOT NULL DEFAULT 0
);

-- Household goods.
CREATE TABLE Goods (
    Goods_No INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT NOT NULL,
    ClassID INTEGER NOT NULL DEFAULT 0,
    BuyDate DATETIME,
    Cash DOUBLE NOT NULL DEFAULT 0,
    Seller TEXT NOT NULL DEFAULT '',
    Address TEXT NOT NULL DEFAULT '',
    Telephone TEXT NOT NULL DEFAULT '',
    HaveInvoice BOOLEAN NOT NULL DEFAULT 0,
    Remark TEXT NOT NULL DEFAULT ''
);

-- Memos of the notebook; RemindDate is the day its reminder is due (NULL none).
CREATE TABLE NoteBook (
    NoteBook_No INTEGER PRIMARY KEY AUTOINCREMENT,
    Caption TEXT NOT NULL,
    Content TEXT NOT NULL DEFAULT '',
    NB_Date DATETIME,
    Important SMALLINT NOT NULL DEFAULT 0,
    ClassID INTEGER NOT NULL DEFAULT 0,
    Person_No INTEGER NOT NULL,
    RemindDate DATETIME
);
CREATE INDEX NoteBook_Person_Remind ON NoteBook (Person_No, RemindDate);
