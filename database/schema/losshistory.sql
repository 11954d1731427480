-- The loss-history link of a policy in work: the master row of the WIP's loss-history requests,
-- marked while a commit of the general information has the WIP in work.
CREATE TABLE IF NOT EXISTS tdurlmastw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    -- 'Y' once a commit of the general information has taken the WIP into work
    in_work_fg         char(1)     NOT NULL DEFAULT 'N',
    status_dt          datetime,
    userid_cd          varchar(30),
    -- the loss-history request the WIP was made from, nine digits
    durl_request_no    varchar(9),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The loss-history link as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tdurlmast (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    in_work_fg         char(1)     NOT NULL DEFAULT 'N',
    status_dt          datetime,
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    durl_request_no    varchar(9),
    PRIMARY KEY (wip_no, wip_iteration_no)
);

-- The loss-history gateway's requests, as this workstation's gateway keeps them: a request's
-- header, its countries with their coverages, its instruction lines and its liability layers with
-- their entries. Dates are held as dates; the gateway hands them out in the caller's pattern.
CREATE TABLE IF NOT EXISTS tdurlreq (
    request_no         int          NOT NULL,
    -- 'ACCEPTED', 'CLEARED', 'PENDING' ...
    status_txt         varchar(20),
    client_nm          varchar(90),
    client_dtl2        varchar(60),
    client_dtl3        varchar(60),
    dnb_no             int          NOT NULL DEFAULT 0,
    effective_dt       datetime,
    expiration_dt      datetime,
    request_txt1       varchar(60),
    request_txt2       varchar(60),
    request_txt3       varchar(60),
    request_txt4       varchar(60),
    risk_txt1          varchar(60),
    risk_txt2          varchar(60),
    addr_txt1          varchar(60),
    addr_txt2          varchar(60),
    addr_txt3          varchar(60),
    addr_txt4          varchar(60),
    addr_txt5          varchar(60),
    addr_txt6          varchar(60),
    major_line_cd      varchar(2),
    policy_no          varchar(20),
    client_dtl5        varchar(60),
    client_dtl7        varchar(60),
    client_dtl8        varchar(60),
    client_dtl9        varchar(60),
    req_eff_dt         datetime,
    req_exp_dt         datetime,
    producer_cd        varchar(10),
    request_amt1       money,
    request_amt2       money,
    request_amt3       money,
    request_amt4       money,
    -- 'N' new business, 'R' renewal
    trans_type_cd      char(1),
    request_flag       int          NOT NULL DEFAULT 0,
    office_cd          varchar(10),
    payment_method_cd  varchar(2),
    request_cd         int          NOT NULL DEFAULT 0,
    request_ct         int          NOT NULL DEFAULT 0,
    country_txt        varchar(60),
    -- what a search hit shows beside the number, client and office
    summary_txt1       varchar(30),
    summary_txt2       varchar(30),
    summary_no         int          NOT NULL DEFAULT 0,
    PRIMARY KEY (request_no)
);

CREATE TABLE IF NOT EXISTS tdurlcntry (
    request_no         int          NOT NULL,
    country_seq        int          NOT NULL,
    country_nm         varchar(45),
    country_no         int          NOT NULL DEFAULT 0,
    country_txt1       varchar(48),
    country_txt2       varchar(60),
    country_flag       int          NOT NULL DEFAULT 0,
    country_txt3       varchar(60),
    country_txt4       varchar(60),
    country_txt5       varchar(60),
    PRIMARY KEY (request_no, country_seq)
);

CREATE TABLE IF NOT EXISTS tdurlcovg (
    request_no         int          NOT NULL,
    country_seq        int          NOT NULL,
    covg_seq           int          NOT NULL,
    minor_line_cd      varchar(5),
    class_peril_cd     varchar(5),
    sequence_no        int          NOT NULL DEFAULT 0,
    covg_amt1          money,
    covg_amt2          money,
    deduct_cd          varchar(10),
    deduct_txt         varchar(254),
    PRIMARY KEY (request_no, country_seq, covg_seq)
);

CREATE TABLE IF NOT EXISTS tdurlinst (
    request_no         int          NOT NULL,
    line_no            int          NOT NULL,
    inst_txt           varchar(254),
    PRIMARY KEY (request_no, line_no)
);

CREATE TABLE IF NOT EXISTS tdurllayer (
    request_no         int          NOT NULL,
    layer_seq          int          NOT NULL,
    layer_limit_amt    money,
    layer_pct          numeric(9,4),
    layer_value_amt    money,
    layer_units        int          NOT NULL DEFAULT 0,
    PRIMARY KEY (request_no, layer_seq)
);

CREATE TABLE IF NOT EXISTS tdurllitem (
    request_no         int          NOT NULL,
    layer_seq          int          NOT NULL,
    item_seq           int          NOT NULL,
    type_cd            varchar(2),
    item_txt           varchar(60),
    code_cd            varchar(3),
    item_amt1          money,
    item_amt2          money,
    item_pct           numeric(9,4),
    PRIMARY KEY (request_no, layer_seq, item_seq)
);

-- A WIP made from a loss-history request: the attachment of each worksheet row (its codes in the
-- request and in the product, where it attaches), the request's liability layers and each
-- layer's entries; in work and as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS triattchw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_no            int         NOT NULL,
    risk_no            int         NOT NULL,
    cov_no             int         NOT NULL,
    request_txt1       varchar(60),
    office_cd          varchar(10),
    ref_group_cd       varchar(10),
    durl_sect_cd       varchar(5),
    durl_risk_cd       varchar(5),
    durl_cov_cd        varchar(5),
    elem_sect_cd       varchar(5),
    elem_risk_cd       varchar(5),
    elem_cov_cd        varchar(5),
    attach_level_cd    char(1),
    attach_cd          varchar(6),
    first_row_fg       char(1),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no)
);

CREATE TABLE IF NOT EXISTS triattch (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    loc_no             int         NOT NULL,
    sect_no            int         NOT NULL,
    risk_no            int         NOT NULL,
    cov_no             int         NOT NULL,
    request_txt1       varchar(60),
    office_cd          varchar(10),
    ref_group_cd       varchar(10),
    durl_sect_cd       varchar(5),
    durl_risk_cd       varchar(5),
    durl_cov_cd        varchar(5),
    elem_sect_cd       varchar(5),
    elem_risk_cd       varchar(5),
    elem_cov_cd        varchar(5),
    attach_level_cd    char(1),
    attach_cd          varchar(6),
    first_row_fg       char(1),
    userid_cd          varchar(30),
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no)
);

CREATE TABLE IF NOT EXISTS trilayerw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    fixed_cd           varchar(6),
    layer_no           int         NOT NULL,
    layer_units        int         NOT NULL DEFAULT 1,
    layer_flag1        int         NOT NULL DEFAULT 0,
    layer_flag2        int         NOT NULL DEFAULT 0,
    layer_base_amt     money,
    layer_value_amt    money,
    layer_premium_amt  money,
    layer_pct          numeric(9,4),
    active_fg          char(1),
    userid_cd          varchar(30),
    PRIMARY KEY (wip_no, wip_iter_no, layer_no)
);

CREATE TABLE IF NOT EXISTS trilayer (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    fixed_cd           varchar(6),
    layer_no           int         NOT NULL,
    layer_units        int         NOT NULL DEFAULT 1,
    layer_flag1        int         NOT NULL DEFAULT 0,
    layer_flag2        int         NOT NULL DEFAULT 0,
    layer_base_amt     money,
    layer_value_amt    money,
    layer_premium_amt  money,
    layer_pct          numeric(9,4),
    active_fg          char(1),
    userid_cd          varchar(30),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, layer_no)
);

CREATE TABLE IF NOT EXISTS triliabw (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    fixed_cd           varchar(6),
    policy_iss_off_cd  varchar(10),
    layer_no           int         NOT NULL,
    layer_units        int         NOT NULL DEFAULT 1,
    item_no            int         NOT NULL,
    code1_cd           varchar(6),
    code2_cd           varchar(6),
    type_cd            varchar(2),
    filler_txt         varchar(1),
    item_limit_amt     money,
    item_pct           numeric(9,4),
    item_premium_amt   money,
    item_pct2          numeric(9,4),
    item_amt2          money,
    userid_cd          varchar(30),
    item_txt           varchar(60),
    item_amt1          money,
    PRIMARY KEY (wip_no, wip_iter_no, layer_no, item_no)
);

CREATE TABLE IF NOT EXISTS triliab (
    wip_no             varchar(10) NOT NULL,
    wip_iter_no        varchar(2)  NOT NULL,
    fixed_cd           varchar(6),
    policy_iss_off_cd  varchar(10),
    layer_no           int         NOT NULL,
    layer_units        int         NOT NULL DEFAULT 1,
    item_no            int         NOT NULL,
    code1_cd           varchar(6),
    code2_cd           varchar(6),
    type_cd            varchar(2),
    filler_txt         varchar(1),
    item_limit_amt     money,
    item_pct           numeric(9,4),
    item_premium_amt   money,
    item_pct2          numeric(9,4),
    item_amt2          money,
    userid_cd          varchar(30),
    item_txt           varchar(60),
    item_amt1          money,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    PRIMARY KEY (wip_no, wip_iter_no, layer_no, item_no)
);

-- The loss-history requests issued for a policy: one row per class peril of a request, under the
-- policy key and the country of the request.
CREATE TABLE IF NOT EXISTS tdurlpolreq (
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6)  NOT NULL,
    endorsement_no     int         NOT NULL DEFAULT 0,
    effective_dt       datetime,
    expiration_dt      datetime,
    country_cd         varchar(10) NOT NULL,
    request_no         int         NOT NULL,
    office_cd          varchar(10),
    payment_method_cd  varchar(2),
    major_line_cd      varchar(2),
    minor_line_cd      varchar(5),
    class_peril_cd     varchar(5)  NOT NULL,
    userid_cd          varchar(30),
    status_dt          datetime,
    PRIMARY KEY (policy_no, certificate_no, renewal_cert_no, country_cd, request_no, class_peril_cd)
);

-- The loss-history system's lines: the minor lines of each major line (tmajorline) and their
-- class perils.
CREATE TABLE IF NOT EXISTS tdurlline (
    major_line_cd      varchar(2)  NOT NULL,
    minor_line_cd      varchar(5)  NOT NULL,
    minor_line_desc    varchar(60),
    class_peril_cd     varchar(5)  NOT NULL,
    class_peril_nm     varchar(60),
    PRIMARY KEY (major_line_cd, minor_line_cd, class_peril_cd)
);

-- The products a request's major line may become, with the minor line each is kept for (blank:
-- any), and the map from a request's coverage (minor line, class peril) to the product's section,
-- risk and coverage (coverage 0: the risk itself).
CREATE TABLE IF NOT EXISTS tdurlprod (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    major_line_cd      varchar(2)  NOT NULL,
    minor_line_cd      varchar(5),
    PRIMARY KEY (ref_group_cd, product_cd, major_line_cd)
);

CREATE TABLE IF NOT EXISTS tdurlprodmap (
    ref_group_cd       varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    minor_line_cd      varchar(5)  NOT NULL,
    class_peril_cd     varchar(5)  NOT NULL,
    section_cd         varchar(2)  NOT NULL,
    risk_no            int         NOT NULL,
    coverage_no        int         NOT NULL DEFAULT 0,
    PRIMARY KEY (ref_group_cd, product_cd, minor_line_cd, class_peril_cd, section_cd, risk_no, coverage_no)
);
