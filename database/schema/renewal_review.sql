-- What the renewal review list shows of a renewal in work beside its general information: the
-- states that the renewal extract and the later work (notices, risk and print runs) left on it.
CREATE TABLE IF NOT EXISTS trenlstat (
    policy_iss_off_cd     varchar(10) NOT NULL,
    wip_no                varchar(10) NOT NULL,
    wip_iteration_no      varchar(2)  NOT NULL,
    renewal_status_txt    varchar(30),
    -- how many terms the policy has been renewed on this review
    renewal_term_ct       int         NOT NULL DEFAULT 0,
    -- the expiring term's premium and sum insured, until the renewal's worksheet has its own
    premium_amt           money,
    sum_insured_amt       money,
    risk_status_txt       varchar(20),
    print_status_txt      varchar(20),
    -- 'P' prior claim, 'N' new claim, 'Q' claim after quote; NULL: none
    claim_cd              char(1),
    claim_txt             varchar(20),
    reins_complete_fg     char(1),
    deductible_status_txt varchar(20),
    hazard_grade_txt      varchar(40),
    registration_no       varchar(20),
    contact_no            varchar(20),
    PRIMARY KEY (policy_iss_off_cd, wip_no, wip_iteration_no)
);
