-- The rating worksheet of a policy in work, one row per worksheet row: the WIP and iteration,
-- the row's object numbers (location, section, risk, coverage instances) and product element
-- codes, its level, name, limits, rates, premiums and deductible. The rating routine writes the
-- rated values back and marks the row rated.
CREATE TABLE IF NOT EXISTS twrkgrid (
    wip_no              varchar(10) NOT NULL,
    wip_iter_no         varchar(2)  NOT NULL,
    loc_no              int         NOT NULL,
    sect_no             int         NOT NULL,
    risk_no             int         NOT NULL,
    cov_no              int         NOT NULL,
    sect_cd             int         NOT NULL DEFAULT 0,
    risk_cd             int         NOT NULL DEFAULT 0,
    cov_cd              int         NOT NULL DEFAULT 0,
    -- 'P' policy, 'L' location, 'S' section, 'R' risk, 'C' coverage
    level_cd            char(1)     NOT NULL,
    row_nm              varchar(60),
    per_occ_limit_amt   money,
    agg_limit_amt       money,
    other_limit_amt     money,
    rate                numeric(12,6),
    -- the rate the user typed (0: none); the rating keeps it
    user_rate           numeric(12,6),
    -- the element's base rate, as the last rating found it
    base_rate_pct       numeric(12,6),
    premium_amt         money,
    user_premium_amt    money,
    endorse_premium_amt money,
    addl_premium_amt    money,
    deductible_txt      varchar(60),
    -- 'Y' once the rating routine has written the row's rated values
    rated_fg            char(1),
    -- 'Y': deleted from the worksheet, kept until the policy change is committed or the row is
    -- undeleted; cancel_type_desc says which cancellation took it
    deleted_fg          char(1),
    cancel_type_desc    varchar(85),
    -- the row's status text as the worksheet last saved it; character 10 'Y': its detail screen
    -- has been saved
    row_status_txt      varchar(11),
    -- premium calculation method of the endorsement: '1' pro rata, '0' short rate, ' ' agreed
    prem_calc_cd        char(1),
    -- on the policy row (all numbers 0): the worksheet's version, which every save moves on, and
    -- who saved it last and when
    row_version         int         NOT NULL DEFAULT 0,
    last_upd_user       varchar(30),
    last_upd_dt         datetime,
    -- a row made from a loss-history request: its section, risk and coverage codes there (the
    -- product screen maps them to the product's), its amount and its amount as the request wrote it
    durl_sect_cd        varchar(5),
    durl_risk_cd        varchar(5),
    durl_cov_cd         varchar(5),
    durl_row_amt        money,
    durl_amount_txt     varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no)
);

-- Adjustment factors of a worksheet row in work (its own and those of the rows below it).
CREATE TABLE IF NOT EXISTS tadjfactw (
    wip_no              varchar(10) NOT NULL,
    wip_iter_no         varchar(2)  NOT NULL,
    loc_no              int         NOT NULL,
    sect_no             int         NOT NULL,
    risk_no             int         NOT NULL,
    cov_no              int         NOT NULL,
    factor_cd           varchar(10) NOT NULL,
    factor_val          numeric(12,6),
    -- 'Y': the row was deleted from the worksheet; an undelete brings the factor back
    deleted_fg          char(1),
    -- as the factor screen saved it: the product, the element's codes beside its object numbers,
    -- the factor's type ('D' the policy discount, 'S' the surcharge, else a rating factor), the
    -- level it was attached at, and the transaction, user and source system of the save
    product_cd          varchar(10),
    ref_group_cd        varchar(10),
    product_eff_dt      datetime,
    sect_cd             int,
    risk_cd             int,
    cov_cd              int,
    factor_type_cd      varchar(2),
    attach_level_cd     char(1),
    trans_type_cd       varchar(2),
    userid_cd           varchar(30),
    src_sys_id          varchar(10),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd)
);

-- Deductibles of a worksheet row in work, as parsed from the row's deductible text.
CREATE TABLE IF NOT EXISTS tdeductw (
    wip_no              varchar(10) NOT NULL,
    wip_iter_no         varchar(2)  NOT NULL,
    loc_no              int         NOT NULL,
    sect_no             int         NOT NULL,
    risk_no             int         NOT NULL,
    cov_no              int         NOT NULL,
    deduct_seq_no       int         NOT NULL,
    deduct_txt          varchar(60),
    -- the row's status text when it was last resumed, and by whom
    row_status_txt      varchar(11),
    userid_cd           varchar(30),
    -- 'Y': cleared in a policy change; the save writes the deductibles again
    deleted_fg          char(1),
    -- a deductible from a loss-history request: its code there and its description's text id
    deduct_cd           varchar(10),
    remark_id           int,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, deduct_seq_no)
);

-- The worksheet, its adjustment factors and its deductibles as issued, by bound WIP (see
-- tpolkey). The issued deductibles are tpoldeduct: tdeduct is the products' list of deductibles.
CREATE TABLE IF NOT EXISTS tpolprm (
    wip_no              varchar(10) NOT NULL,
    wip_iter_no         varchar(2)  NOT NULL,
    loc_no              int         NOT NULL,
    sect_no             int         NOT NULL,
    risk_no             int         NOT NULL,
    cov_no              int         NOT NULL,
    sect_cd             int         NOT NULL DEFAULT 0,
    risk_cd             int         NOT NULL DEFAULT 0,
    cov_cd              int         NOT NULL DEFAULT 0,
    level_cd            char(1)     NOT NULL,
    row_nm              varchar(60),
    per_occ_limit_amt   money,
    agg_limit_amt       money,
    other_limit_amt     money,
    rate                numeric(12,6),
    -- the rate the user typed (0: none); the rating keeps it
    user_rate           numeric(12,6),
    -- the element's base rate, as the last rating found it
    base_rate_pct       numeric(12,6),
    premium_amt         money,
    user_premium_amt    money,
    endorse_premium_amt money,
    addl_premium_amt    money,
    deductible_txt      varchar(60),
    rated_fg            char(1),
    deleted_fg          char(1),
    cancel_type_desc    varchar(85),
    row_status_txt      varchar(11),
    prem_calc_cd        char(1),
    row_version         int         NOT NULL DEFAULT 0,
    last_upd_user       varchar(30),
    last_upd_dt         datetime,
    policy_iss_off_cd   varchar(10),
    policy_no           varchar(10),
    certificate_no      int         NOT NULL DEFAULT 0,
    renewal_cert_no     varchar(6),
    endorsement_no      int         NOT NULL DEFAULT 0,
    -- a row made from a loss-history request: its section, risk and coverage codes there (the
    -- product screen maps them to the product's), its amount and its amount as the request wrote it
    durl_sect_cd        varchar(5),
    durl_risk_cd        varchar(5),
    durl_cov_cd         varchar(5),
    durl_row_amt        money,
    durl_amount_txt     varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no)
);

CREATE TABLE IF NOT EXISTS tadjfact (
    wip_no              varchar(10) NOT NULL,
    wip_iter_no         varchar(2)  NOT NULL,
    loc_no              int         NOT NULL,
    sect_no             int         NOT NULL,
    risk_no             int         NOT NULL,
    cov_no              int         NOT NULL,
    factor_cd           varchar(10) NOT NULL,
    factor_val          numeric(12,6),
    deleted_fg          char(1),
    product_cd          varchar(10),
    ref_group_cd        varchar(10),
    product_eff_dt      datetime,
    sect_cd             int,
    risk_cd             int,
    cov_cd              int,
    factor_type_cd      varchar(2),
    attach_level_cd     char(1),
    trans_type_cd       varchar(2),
    userid_cd           varchar(30),
    src_sys_id          varchar(10),
    policy_iss_off_cd   varchar(10),
    policy_no           varchar(10),
    certificate_no      int         NOT NULL DEFAULT 0,
    renewal_cert_no     varchar(6),
    endorsement_no      int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, factor_cd)
);

CREATE TABLE IF NOT EXISTS tpoldeduct (
    wip_no              varchar(10) NOT NULL,
    wip_iter_no         varchar(2)  NOT NULL,
    loc_no              int         NOT NULL,
    sect_no             int         NOT NULL,
    risk_no             int         NOT NULL,
    cov_no              int         NOT NULL,
    deduct_seq_no       int         NOT NULL,
    deduct_txt          varchar(60),
    row_status_txt      varchar(11),
    userid_cd           varchar(30),
    deleted_fg          char(1),
    policy_iss_off_cd   varchar(10),
    policy_no           varchar(10),
    certificate_no      int         NOT NULL DEFAULT 0,
    renewal_cert_no     varchar(6),
    endorsement_no      int         NOT NULL DEFAULT 0,
    -- a deductible from a loss-history request: its code there and its description's text id
    deduct_cd           varchar(10),
    remark_id           int,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, deduct_seq_no)
);

-- How the limits of a product element are entered on the worksheet, by version: '01' not at
-- all, '02' typed, '03' picked from the element's limits list, '04' picked or typed.
-- Codes as the worksheet sends them: section two digits ('00' the policy row), risk and
-- coverage five digits ('00000' none).
CREATE TABLE IF NOT EXISTS tliabtype (
    ref_group_cd        varchar(10) NOT NULL,
    product_cd          varchar(10) NOT NULL,
    section_cd          varchar(2)  NOT NULL,
    risk_cd             varchar(5)  NOT NULL,
    coverage_cd         varchar(5)  NOT NULL,
    level_cd            varchar(1)  NOT NULL,
    effective_dt        datetime    NOT NULL,
    liab_type_cd        varchar(2),
    PRIMARY KEY (ref_group_cd, product_cd, section_cd, risk_cd, coverage_cd, level_cd, effective_dt)
);

-- The limits texts offered for a product element, by version; code_txt is the section code
-- (two digits), the risk code (five) and, for a coverage, the coverage code (five).
CREATE TABLE IF NOT EXISTS tliabamt (
    ref_group_cd        varchar(10) NOT NULL,
    product_cd          varchar(10) NOT NULL,
    code_txt            varchar(12) NOT NULL,
    effective_dt        datetime    NOT NULL,
    seq_no              int         NOT NULL,
    limit_txt           varchar(40) NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, code_txt, effective_dt, seq_no)
);

-- The deductible texts offered for a product element; code_txt holds only the element codes
-- that are not 0 (section two digits, risk and coverage five), blank for the policy row.
CREATE TABLE IF NOT EXISTS tdeduct (
    ref_group_cd        varchar(10) NOT NULL,
    product_cd          varchar(10) NOT NULL,
    code_txt            varchar(12) NOT NULL,
    seq_no              int         NOT NULL,
    deduct_txt          varchar(60) NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, code_txt, seq_no)
);

-- Limits of liability of a worksheet row in work, one row a location, section and risk (object
-- numbers): the basis ('O' occurrence, 'M' claims made), the expense costs ('1' in addition, '2'
-- inclusive), each limit with its type (a code of LIMIT-TYPE, LIMIT-TYPE-AGGREGATE) and comment
-- (999999999 is unlimited; an aggregate of 0 is none) and the row's total sum insured.
CREATE TABLE IF NOT EXISTS tliablimitw (
    wip_no              varchar(10) NOT NULL,
    wip_iter_no         varchar(2)  NOT NULL,
    loc_no              int         NOT NULL,
    sect_no             int         NOT NULL,
    risk_no             int         NOT NULL,
    limit_basis_cd      char(1)     NOT NULL DEFAULT 'O',
    expense_cd          char(1)     NOT NULL DEFAULT '1',
    per_occ_limit_amt   numeric(15,2),
    per_occ_type_cd     varchar(10),
    per_occ_comment_txt varchar(255),
    agg_limit_amt       numeric(15,2),
    agg_type_cd         varchar(10),
    agg_comment_txt     varchar(255),
    tsi_amt             numeric(15,2),
    userid_cd           varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no)
);

CREATE TABLE IF NOT EXISTS tliablimit (
    wip_no              varchar(10) NOT NULL,
    wip_iter_no         varchar(2)  NOT NULL,
    loc_no              int         NOT NULL,
    sect_no             int         NOT NULL,
    risk_no             int         NOT NULL,
    limit_basis_cd      char(1)     NOT NULL DEFAULT 'O',
    expense_cd          char(1)     NOT NULL DEFAULT '1',
    per_occ_limit_amt   numeric(15,2),
    per_occ_type_cd     varchar(10),
    per_occ_comment_txt varchar(255),
    agg_limit_amt       numeric(15,2),
    agg_type_cd         varchar(10),
    agg_comment_txt     varchar(255),
    tsi_amt             numeric(15,2),
    userid_cd           varchar(30),
    policy_iss_off_cd   varchar(10),
    policy_no           varchar(10),
    certificate_no      int         NOT NULL DEFAULT 0,
    renewal_cert_no     varchar(6),
    endorsement_no      int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no)
);
