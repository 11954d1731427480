-- Key rows of the policies in work (work copy).

CREATE TABLE IF NOT EXISTS tpolkeyw (
    policy_iss_off_cd  varchar(10) NOT NULL,
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    -- user who holds the WIP open; NULL when it is free
    wip_userid_cd      varchar(30),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    endorsement_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    record_type_cd     varchar(2),
    -- marker of the WIP's origin; 900 and up: a policy-maintenance WIP
    wip_marker_cd      varchar(3),
    -- 'N' once a worksheet change made the last rating results stale
    rating_result_fg   char(1),
    -- product chosen on the general information and its product date
    product_cd         varchar(10),
    product_eff_dt     datetime,
    PRIMARY KEY (policy_iss_off_cd, wip_no, wip_iteration_no)
);

-- General information of the policies in work (the columns the shared lookups and lists read).
CREATE TABLE IF NOT EXISTS tpolicyw (
    policy_iss_off_cd  varchar(10) NOT NULL,
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    ref_group_cd       varchar(10),
    policy_no          varchar(10),
    product_cd         varchar(10),
    expiry_dt          datetime,
    insured_name       varchar(90),
    producer_cd        varchar(10),
    producer_name      varchar(90),
    wip_status_cd      varchar(3),
    -- user who entered the WIP
    userid_cd          varchar(30),
    -- 'Y' for a quick quote (non-binding indication)
    quick_quote_fg     char(1)     NOT NULL DEFAULT 'N',
    PRIMARY KEY (policy_iss_off_cd, wip_no, wip_iteration_no)
);
