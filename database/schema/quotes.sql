-- The quote history of a policy in work: one row per quoted iteration of the WIP (the iteration
-- as a plain number), with the underwriter's remarks, when it was quoted, the premium it was
-- quoted at and by whom. undo_fg 'Y' once the quote was undone before the policy was issued.
CREATE TABLE IF NOT EXISTS tquotehis (
    wip_no             varchar(10)  NOT NULL,
    wip_iteration_no   varchar(2)   NOT NULL,
    policy_iss_off_cd  varchar(10),
    remarks_txt        varchar(255),
    quote_dt           datetime,
    premium_amt        money,
    userid_cd          varchar(30),
    undo_fg            char(1),
    PRIMARY KEY (wip_no, wip_iteration_no)
);
