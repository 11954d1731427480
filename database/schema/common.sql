-- Languages and the numbered message and label texts of every screen.

CREATE TABLE IF NOT EXISTS tlanguage (
    ref_group_cd   varchar(6)  NOT NULL,
    language_id    int         NOT NULL,
    language_name  varchar(30) NOT NULL,
    PRIMARY KEY (ref_group_cd, language_id)
);

CREATE TABLE IF NOT EXISTS tmessage (
    message_id    int          NOT NULL,
    language_id   int          NOT NULL,
    message_text  varchar(258) NOT NULL,
    PRIMARY KEY (message_id, language_id)
);

CREATE TABLE IF NOT EXISTS tlabel (
    label_id     int          NOT NULL,
    language_id  int          NOT NULL,
    label_text   varchar(255) NOT NULL,
    PRIMARY KEY (label_id, language_id)
);
-- A caption without a label number is looked up by its English text, blanks and letter case aside.
CREATE INDEX IF NOT EXISTS tlabel_text ON tlabel (language_id, UPPER(TRIM(label_text)));
