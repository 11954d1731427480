-- Coverage terms of a policy: its coinsurance.

-- The insurers that can share a risk with the company, by reference group, in each language kept.
CREATE TABLE IF NOT EXISTS tcoinsco (
    ref_group_cd       varchar(10) NOT NULL,
    coinsurer_no       varchar(6)  NOT NULL,
    language_id        int         NOT NULL DEFAULT 1,
    coinsurer_nm       varchar(45) NOT NULL,
    PRIMARY KEY (ref_group_cd, coinsurer_no, language_id)
);

-- The coinsurance terms of a policy in work: one row a WIP. The share applied is what the
-- worksheet's company-share amounts take (the share entered under indicator "01", 100 under
-- "02", where the worksheet already holds the company's part).
CREATE TABLE IF NOT EXISTS tcointermw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    -- code of the COINSURANCE-CODE list; "05" no coinsurance
    coin_level_cd      varchar(2)  NOT NULL,
    -- code of the COINSURANCE-INDICATOR list
    coin_indicator_cd  varchar(2)  NOT NULL,
    applied_share_pct  numeric(9,4) NOT NULL,
    entered_share_pct  numeric(9,4) NOT NULL,
    lead_policy_no     varchar(20),
    issue_fee_amt      money,
    trans_type_cd      varchar(2),
    userid_cd          varchar(30),
    src_sys_id         varchar(10),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The terms as issued: the bind copies the work row under the policy key.
CREATE TABLE IF NOT EXISTS tcointerm (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    coin_level_cd      varchar(2)  NOT NULL,
    coin_indicator_cd  varchar(2)  NOT NULL,
    applied_share_pct  numeric(9,4) NOT NULL,
    entered_share_pct  numeric(9,4) NOT NULL,
    lead_policy_no     varchar(20),
    issue_fee_amt      money,
    trans_type_cd      varchar(2),
    userid_cd          varchar(30),
    src_sys_id         varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The coinsurers of a policy in work, in the order the screen shows them (coin_seq_no 1 is the
-- lead), each with its share of the risk, its part of the limit and premium, its own policy
-- number, management fee and commission. coin_status_fg "E" marks a row the screen flags.
CREATE TABLE IF NOT EXISTS tpolcoinw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    coinsurer_no       varchar(6)  NOT NULL,
    coin_seq_no        int         NOT NULL DEFAULT 0,
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    share_pct          numeric(9,4) NOT NULL,
    liability_amt      money,
    premium_amt        money,
    coin_policy_no     varchar(15),
    mgt_fee_pct        numeric(9,4),
    comm_pct           numeric(9,4),
    coin_status_fg     char(1),
    trans_type_cd      varchar(2),
    userid_cd          varchar(30),
    src_sys_id         varchar(10),
    PRIMARY KEY (wip_no, wip_iteration_no, coinsurer_no)
);

-- The coinsurers as issued (see tcointerm).
CREATE TABLE IF NOT EXISTS tpolcoin (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    coinsurer_no       varchar(6)  NOT NULL,
    coin_seq_no        int         NOT NULL DEFAULT 0,
    policy_iss_off_cd  varchar(10),
    ref_group_cd       varchar(10),
    share_pct          numeric(9,4) NOT NULL,
    liability_amt      money,
    premium_amt        money,
    coin_policy_no     varchar(15),
    mgt_fee_pct        numeric(9,4),
    comm_pct           numeric(9,4),
    coin_status_fg     char(1),
    trans_type_cd      varchar(2),
    userid_cd          varchar(30),
    src_sys_id         varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, coinsurer_no)
);

-- The layer tower of an excess liability policy in work: one row a layer, layer 0 the primary,
-- each with its limit at 100 per cent and its attachment point (the limits and attachment of the
-- layers below it), whether the company takes part, the lead insurer and its policy reference.
-- The layers belong to the WIP as a whole: loc_no and sect_no stay 0.
CREATE TABLE IF NOT EXISTS tliablayerw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    layer_no           int         NOT NULL,
    limit_amt          money       NOT NULL,
    attach_point_amt   money       NOT NULL,
    lead_insurer_nm    varchar(60),
    policy_ref_txt     varchar(30),
    -- "Y" or "N": the company takes part in the layer
    involve_fg         char(1)     NOT NULL,
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, loc_no, sect_no, layer_no)
);

-- The layers as issued.
CREATE TABLE IF NOT EXISTS tliablayer (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    layer_no           int         NOT NULL,
    limit_amt          money       NOT NULL,
    attach_point_amt   money       NOT NULL,
    lead_insurer_nm    varchar(60),
    policy_ref_txt     varchar(30),
    involve_fg         char(1)     NOT NULL,
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, loc_no, sect_no, layer_no)
);

-- The premium breakdown of a liability section of a policy in work: one line a risk, keyed by the
-- worksheet row's location number and section code (sect_no is the section's number, kept for the
-- copy of a worksheet element). A line a worksheet risk stands for has wksht_risk_fg "Y" and its
-- risk number in five digits as its risk code. The premium type and future annual premium are the
-- section's, kept on every line; a line numbered 0 holds them alone (the premium header).
CREATE TABLE IF NOT EXISTS tliabdetw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_cd            int         NOT NULL,
    liab_det_no        int         NOT NULL,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    policy_iss_off_cd  varchar(10),
    wksht_risk_fg      char(1),
    risk_code_txt      varchar(5),
    risk_desc          varchar(30),
    -- codes of EXPOSURE-TYPE-CODE, CALC-RATE-TYPE-CODE and PREMIUM-TYPE-CODE
    exposure_type_cd   varchar(4),
    est_exposure_amt   money,
    rate_type_cd       varchar(4),
    rate_amt           numeric(18,4),
    premium_type_cd    varchar(4),
    calc_premium_amt   money,
    deposit_premium_amt money,
    min_premium_amt    money,
    future_ann_prem_amt money,
    comment_txt        varchar(128),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, loc_no, sect_cd, liab_det_no)
);

-- The premium breakdown as issued.
CREATE TABLE IF NOT EXISTS tliabdet (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_cd            int         NOT NULL,
    liab_det_no        int         NOT NULL,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    policy_iss_off_cd  varchar(10),
    wksht_risk_fg      char(1),
    risk_code_txt      varchar(5),
    risk_desc          varchar(30),
    exposure_type_cd   varchar(4),
    est_exposure_amt   money,
    rate_type_cd       varchar(4),
    rate_amt           numeric(18,4),
    premium_type_cd    varchar(4),
    calc_premium_amt   money,
    deposit_premium_amt money,
    min_premium_amt    money,
    future_ann_prem_amt money,
    comment_txt        varchar(128),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, loc_no, sect_cd, liab_det_no)
);

-- The adjustment premiums of a policy in work, numbered 1, 2 ... in their order: when each is due,
-- when it was received, a comment.
CREATE TABLE IF NOT EXISTS tadjpremw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    adj_prem_no        int         NOT NULL,
    seq_no             int         NOT NULL DEFAULT 0,
    policy_iss_off_cd  varchar(10),
    due_dt             datetime,
    received_dt        datetime,
    comment_txt        varchar(128),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, adj_prem_no)
);

-- The adjustment premiums as issued.
CREATE TABLE IF NOT EXISTS tadjprem (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    adj_prem_no        int         NOT NULL,
    seq_no             int         NOT NULL DEFAULT 0,
    policy_iss_off_cd  varchar(10),
    due_dt             datetime,
    received_dt        datetime,
    comment_txt        varchar(128),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iteration_no, adj_prem_no)
);

-- The adjustment factors a product offers on its elements (section, risk and coverage codes; 0
-- below the element's level), with their defaults; a later effective_dt is a new version. Type
-- 'D' is the policy's package discount and 'S' its surcharge (kept on section code 1), any
-- other type a factor the rating multiplies by.
CREATE TABLE IF NOT EXISTS tprodadjfact (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    sect_cd            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    cov_cd             int         NOT NULL DEFAULT 0,
    factor_cd          varchar(10) NOT NULL,
    effective_dt       datetime    NOT NULL,
    factor_desc        varchar(60),
    factor_type_cd     varchar(2)  NOT NULL,
    default_val        numeric(12,6) NOT NULL DEFAULT 1,
    PRIMARY KEY (ref_group_cd, product_cd, sect_cd, risk_cd, cov_cd, factor_cd, effective_dt)
);

-- The elements of a product that take inflation guard percentages (section, risk and coverage
-- codes; all 0: the policy itself). Locations never do.
CREATE TABLE IF NOT EXISTS tprodinfg (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    sect_cd            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    cov_cd             int         NOT NULL DEFAULT 0,
    effective_dt       datetime    NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, sect_cd, risk_cd, cov_cd, effective_dt)
);

-- The inflation guard percentages of the elements of a policy in work, one row per element
-- numbered within the WIP (seq_no); the element by its level and object numbers.
CREATE TABLE IF NOT EXISTS tpolinfgw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    seq_no             int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    -- 'P' policy, 'L' location, 'S' section, 'R' risk, 'C' coverage
    level_cd           char(1)     NOT NULL,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    liab_pct           numeric(9,4) NOT NULL DEFAULT 0,
    rate_pct           numeric(9,4) NOT NULL DEFAULT 0,
    prem_pct           numeric(9,4) NOT NULL DEFAULT 0,
    trans_type_cd      varchar(2),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, seq_no)
);

-- The percentages as issued: the bind copies the work rows under the policy key.
CREATE TABLE IF NOT EXISTS tpolinfg (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    seq_no             int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    level_cd           char(1)     NOT NULL,
    loc_no             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    liab_pct           numeric(9,4) NOT NULL DEFAULT 0,
    rate_pct           numeric(9,4) NOT NULL DEFAULT 0,
    prem_pct           numeric(9,4) NOT NULL DEFAULT 0,
    trans_type_cd      varchar(2),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, seq_no)
);

-- The deductible, SIR and other deductible of a worksheet row in work, one row a row key: the
-- row's location and product element codes (0 where the row has no such level). The object
-- numbers beside them let a copied location take its rows along.
CREATE TABLE IF NOT EXISTS tdeductdetw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_cd            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    cov_cd             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    ded_type_cd        char(1),
    ded_pct            numeric(9,4),
    ded_amt            numeric(15,2),
    ded_agg_amt        numeric(15,2),
    ded_handling_fg    char(1),
    ded_comment_txt    varchar(255),
    ded_territory_cd   varchar(3),
    sir_type_cd        char(1),
    sir_pct            numeric(9,4),
    sir_amt            numeric(15,2),
    sir_agg_amt        numeric(15,2),
    sir_handling_fg    char(1),
    sir_comment_txt    varchar(255),
    sir_territory_cd   varchar(3),
    oth_type_cd        char(1),
    oth_pct            numeric(9,4),
    oth_amt            numeric(15,2),
    oth_agg_amt        numeric(15,2),
    oth_handling_fg    char(1),
    oth_comment_txt    varchar(255),
    oth_territory_cd   varchar(3),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd)
);

-- The deductibles as issued: the bind copies the work rows under the policy key.
CREATE TABLE IF NOT EXISTS tdeductdet (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_cd            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    cov_cd             int         NOT NULL DEFAULT 0,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    ded_type_cd        char(1),
    ded_pct            numeric(9,4),
    ded_amt            numeric(15,2),
    ded_agg_amt        numeric(15,2),
    ded_handling_fg    char(1),
    ded_comment_txt    varchar(255),
    ded_territory_cd   varchar(3),
    sir_type_cd        char(1),
    sir_pct            numeric(9,4),
    sir_amt            numeric(15,2),
    sir_agg_amt        numeric(15,2),
    sir_handling_fg    char(1),
    sir_comment_txt    varchar(255),
    sir_territory_cd   varchar(3),
    oth_type_cd        char(1),
    oth_pct            numeric(9,4),
    oth_amt            numeric(15,2),
    oth_agg_amt        numeric(15,2),
    oth_handling_fg    char(1),
    oth_comment_txt    varchar(255),
    oth_territory_cd   varchar(3),
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd)
);

-- The numbered remarks of a row's deductible, by the row key of tdeductdetw; item 0 holds the
-- deductible's number of days and of working days, the others a remark each (numbered by the
-- server, from 1).
CREATE TABLE IF NOT EXISTS tdeductremw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_cd            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    cov_cd             int         NOT NULL DEFAULT 0,
    item_no            int         NOT NULL,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    days_cnt           int         NOT NULL DEFAULT 0,
    working_days_cnt   int         NOT NULL DEFAULT 0,
    remark_txt         varchar(255),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd, item_no)
);

-- The remarks as issued.
CREATE TABLE IF NOT EXISTS tdeductrem (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_cd            int         NOT NULL DEFAULT 0,
    risk_cd            int         NOT NULL DEFAULT 0,
    cov_cd             int         NOT NULL DEFAULT 0,
    item_no            int         NOT NULL,
    sect_no            int         NOT NULL DEFAULT 0,
    risk_no            int         NOT NULL DEFAULT 0,
    cov_no             int         NOT NULL DEFAULT 0,
    days_cnt           int         NOT NULL DEFAULT 0,
    working_days_cnt   int         NOT NULL DEFAULT 0,
    remark_txt         varchar(255),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_cd, risk_cd, cov_cd, item_no)
);
