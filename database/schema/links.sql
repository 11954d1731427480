-- The records of the TRIMO sibling system, one per submission an underwriter has there: the
-- insured, its D&B number, the producer, the submission number, the P/E mark, whether it renews
-- ('Y') a policy, the policy number, the status ('PO' ready, anything else in error) and the WIP
-- it was imported into.
CREATE TABLE IF NOT EXISTS ttrimo (
    ref_group_cd       varchar(10) NOT NULL,
    userid_cd          varchar(30) NOT NULL,
    submission_no      varchar(20) NOT NULL,
    insured_nm         varchar(90),
    dnb_no             varchar(15),
    producer_nm        varchar(90),
    pe_cd              varchar(2),
    renewal_fg         char(1),
    policy_no          varchar(10),
    status_cd          varchar(2),
    -- as the TRIMO system numbers it, which may run past a WIP number's 10 characters
    wip_ref_no         varchar(20),
    PRIMARY KEY (ref_group_cd, submission_no)
);
CREATE INDEX IF NOT EXISTS ttrimo_user ON ttrimo (ref_group_cd, userid_cd);

-- The segments a login (its user id upper-cased) shares with the Vireo claims system: each element's
-- text by segment and element number, as either side last wrote it. Element 0 is the access row:
-- its text names the session that holds the segment, absent when none does.
CREATE TABLE IF NOT EXISTS tvireoseg (
    userid_cd          varchar(30) NOT NULL,
    segment_nm         varchar(33) NOT NULL,
    element_no         int         NOT NULL,
    element_txt        varchar(255),
    PRIMARY KEY (userid_cd, segment_nm, element_no)
);
