-- Products: the product header, the statistics table of each section, the screen that follows
-- the general information, the default production source by producer type, and the product's
-- structure (sections, risks, coverages, the links between them, labels) with each user's
-- authority on it.

CREATE TABLE IF NOT EXISTS tproduct (
    ref_group_cd          varchar(10) NOT NULL,
    product_cd            varchar(10) NOT NULL,
    -- major line, e.g. '08' engineering
    major_line_cd         varchar(2),
    line_of_business_cd   varchar(20),
    -- screen code of the location detail screen (e.g. 'FRMPROPLOCN')
    loc_detail_form_cd    varchar(11),
    product_nm            varchar(60),
    product_type_cd       varchar(10),
    rate_basis_fg         char(1),
    coinsurance_fg        char(1),
    min_premium_amt       money,
    policy_form_cd        varchar(20),
    -- days taken off the one-year term when the expiry is derived from the inception
    term_days_off         int,
    -- type of default_deduct_val: 'A' amount, 'D' whole number, 'P' percentage, 'T' text
    deduct_type_cd        varchar(1),
    default_deduct_val    varchar(20),
    deduct_kind_cd        varchar(2),
    pol_range_type_cd     varchar(10),
    pol_range_sub_cd      varchar(10),
    blank_liab_fg         char(1),
    -- name in the other list language; blank: the name above
    product_alt_nm        varchar(60),
    -- the product list offers the product from effective_dt up to expiry_dt (NULL: no end)
    effective_dt          datetime,
    expiry_dt             datetime,
    product_fg            varchar(1),
    -- default effective time of a policy, "12:00AM"
    effective_tm          varchar(7),
    -- 'MA' major, 'CO' commercial, 'CA' captive; NULL: every segment
    market_segment_cd     varchar(2),
    -- 'Y' when the product keeps location data of its own
    loc_data_fg           char(1),
    -- how a commission amount is rounded: decimals (0 to 4) and 'H' halves up (away from zero),
    -- 'E' halves to even, 'U' up, 'D' down; NULL: 2 decimals, halves up
    comm_round_dec_no     int,
    comm_round_cd         char(1),
    -- 'Y' for a multi-line product: its lines carry their own limits, the policy row none
    multi_line_fg         char(1),
    PRIMARY KEY (ref_group_cd, product_cd)
);

CREATE TABLE IF NOT EXISTS tprodsect (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    section_cd         varchar(2)  NOT NULL,
    effective_dt       datetime    NOT NULL,
    stats_table_nm     varchar(30),
    section_nm         varchar(60),
    -- the name in the office's own language, shown while the list-language switch is on
    local_nm           varchar(60),
    -- screen code of the section's detail screen; blank: none
    form_cd            varchar(11),
    -- 'Y': the detail screen must be filled in
    mandatory_form_fg  char(1),
    indicator_cd       varchar(2),
    deduct_type_cd     varchar(1),
    default_deduct_val varchar(20),
    deduct_kind_cd     varchar(2),
    PRIMARY KEY (ref_group_cd, product_cd, section_cd, effective_dt)
);

-- Risks of a section; a later effective_dt is a new version of the same risk.
CREATE TABLE IF NOT EXISTS tprodrisk (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    section_cd         varchar(2)  NOT NULL,
    risk_no            int         NOT NULL,
    effective_dt       datetime    NOT NULL,
    risk_nm            varchar(60),
    local_nm           varchar(60),
    form_cd            varchar(11),
    mandatory_form_fg  char(1),
    sort_order_no      int,
    default_limit_amt  money,
    indicator_cd       varchar(2),
    deduct_type_cd     varchar(1),
    default_deduct_val varchar(20),
    deduct_kind_cd     varchar(2),
    PRIMARY KEY (ref_group_cd, product_cd, section_cd, risk_no, effective_dt)
);

-- Coverages of a risk.
CREATE TABLE IF NOT EXISTS tprodcvrg (
    ref_group_cd         varchar(10) NOT NULL,
    product_cd           varchar(10) NOT NULL,
    section_cd           varchar(2)  NOT NULL,
    risk_no              int         NOT NULL,
    coverage_no          int         NOT NULL,
    effective_dt         datetime    NOT NULL,
    coverage_nm          varchar(60),
    local_nm             varchar(60),
    form_cd              varchar(11),
    mandatory_form_fg    char(1),
    sort_order_no        int,
    default_limit_amt    money,
    indicator_cd         varchar(2),
    deduct_type_cd       varchar(1),
    default_deduct_val   varchar(20),
    deduct_kind_cd       varchar(2),
    -- what the worksheet may change on the coverage row
    rate_modify_allowed  varchar(10),
    -- rating: the base rate in percent of the first limit, the minimum premium, the first limit up
    -- to which the base rate holds (above it the policy is referred; NULL or 0: no such limit), and
    -- 'Y' when the office declines the coverage
    base_rate_pct        numeric(9,4),
    min_premium_amt      money,
    base_rate_limit_amt  money,
    declined_fg          char(1),
    PRIMARY KEY (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt)
);

-- Links between elements: level 'P' (the policy), 'S', 'R', 'C' (or 'E', not an element) with
-- its number; link type 'M' the child is mandatory under the parent, 'E' the two exclude each
-- other.
CREATE TABLE IF NOT EXISTS tprodlink (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    parent_level_cd    char(1)     NOT NULL,
    parent_no          int         NOT NULL,
    child_level_cd     char(1)     NOT NULL,
    child_no           int         NOT NULL,
    link_type_cd       varchar(2)  NOT NULL,
    effective_dt       datetime    NOT NULL,
    expiry_dt          datetime    NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                 effective_dt)
);

-- The product's own captions of labels (location, section, risk, coverage ...).
CREATE TABLE IF NOT EXISTS tprodlabel (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    label_id           int         NOT NULL,
    language_id        int         NOT NULL,
    label_text         varchar(60),
    PRIMARY KEY (ref_group_cd, product_cd, label_id, language_id)
);

-- A user's rights on a product: the premium permission of new rows and the authority limit.
CREATE TABLE IF NOT EXISTS tproduqt (
    ref_group_cd       varchar(10) NOT NULL,
    userid_cd          varchar(30) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    user_permission_cd varchar(10),
    autho_limit        money,
    PRIMARY KEY (ref_group_cd, userid_cd, product_cd)
);

-- The products a rights group (taccess.group_id) works with: the product list every screen offers
-- its users.
CREATE TABLE IF NOT EXISTS tgrpprod (
    ref_group_cd       varchar(10) NOT NULL,
    group_id           varchar(30) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    PRIMARY KEY (ref_group_cd, group_id, product_cd)
);

CREATE TABLE IF NOT EXISTS tprodform (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    -- 'L': the screen after the general information
    level_cd           char(1)     NOT NULL,
    effective_dt       datetime    NOT NULL,
    form_param         varchar(20),
    form_name          varchar(40),
    PRIMARY KEY (ref_group_cd, product_cd, level_cd, effective_dt)
);

CREATE TABLE IF NOT EXISTS tprodsrc (
    producer_type_cd   varchar(2)  NOT NULL,
    prodn_src_cd       varchar(2)  NOT NULL,
    language_id        int         NOT NULL,
    description        varchar(60),
    effective_dt       datetime    NOT NULL,
    PRIMARY KEY (producer_type_cd, prodn_src_cd, language_id)
);

-- Date rules of a product: for each kind of rule ("01"), the code in force from effective_dt
-- ("01" the inception date is mandatory, "02" the endorsement effective date is).
CREATE TABLE IF NOT EXISTS tprdtrul (
    ref_group_cd   varchar(10) NOT NULL,
    product_cd     varchar(10) NOT NULL,
    rule_type_cd   varchar(2)  NOT NULL,
    effective_dt   datetime    NOT NULL,
    date_rule_cd   varchar(2)  NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd, rule_type_cd, effective_dt)
);

-- The instalment date a product proposes for an instalment option: month_ct months after the
-- start of the period (basis_cd 'S') or before its end ('E'), never outside the period.
CREATE TABLE IF NOT EXISTS tinstdtrul (
    ref_group_cd    varchar(10) NOT NULL,
    product_cd      varchar(10) NOT NULL,
    install_opt_cd  varchar(2)  NOT NULL,
    basis_cd        char(1)     NOT NULL,
    month_ct        int         NOT NULL DEFAULT 0,
    PRIMARY KEY (ref_group_cd, product_cd, install_opt_cd)
);

-- The products whose policies carry a stock declaration, which the Rate command asks for before
-- and after the rating.
CREATE TABLE IF NOT EXISTS tprodstkdec (
    ref_group_cd  varchar(10) NOT NULL,
    product_cd    varchar(10) NOT NULL,
    PRIMARY KEY (ref_group_cd, product_cd)
);

-- Whether a manager may be offered a section of a product when adding to the worksheet: offer_fg
-- 1 yes, 0 no. Without a row the section is offered.
CREATE TABLE IF NOT EXISTS tsectaccnt (
    ref_group_cd  varchar(10) NOT NULL,
    manager_cd    varchar(10) NOT NULL,
    product_cd    varchar(10) NOT NULL,
    section_cd    varchar(2)  NOT NULL,
    offer_fg      int         NOT NULL DEFAULT 1,
    PRIMARY KEY (ref_group_cd, manager_cd, product_cd, section_cd)
);
