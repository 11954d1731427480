-- Stored texts: the remark lines of producers, clients and policies, one row per line of a text.

CREATE TABLE IF NOT EXISTS ttext (
    text_type_cd       char(1)      NOT NULL,
    policy_iss_off_cd  varchar(3)   NOT NULL,
    ref_group_cd       varchar(6)   NOT NULL,
    text_id            int          NOT NULL,
    line_no            int          NOT NULL,
    user_id            varchar(30)  NOT NULL,
    text_dt            datetime     NULL,
    text_desc          varchar(254) NOT NULL,
    comment_type_cd    char(2)      NULL,
    src_sys_id         char(2)      NULL,
    PRIMARY KEY (text_type_cd, policy_iss_off_cd, ref_group_cd, text_id, line_no)
);
