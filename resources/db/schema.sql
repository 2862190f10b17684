-- placeholder
CREATE TABLE Ver_DB (Ver INTEGER NOT NULL);
