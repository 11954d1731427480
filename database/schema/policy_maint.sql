-- Mid-term policy maintenance: the producers a WIP had when it was put in work for a change of
-- producer (the new ones are its record's), the change code and its date; its issued copy is
-- the maintenance record (tpolkey type 'K') that the display reads.

CREATE TABLE IF NOT EXISTS tpolmaintw (
    wip_no                varchar(10) NOT NULL,
    wip_iteration_no      varchar(2)  NOT NULL,
    policy_iss_off_cd     varchar(10) NOT NULL,
    policy_no             varchar(10),
    certificate_no        int         NOT NULL DEFAULT 0,
    renewal_cert_no       varchar(6),
    endorsement_no        int         NOT NULL DEFAULT 0,
    -- ' ' nothing, 'L' producer, 'F' M-agent, 'B' both, 'D' additional producer, 'C' producer and
    -- additional producer, 'G' M-agent and additional producer, 'A' all three
    change_cd             char(1),
    -- 'P' change of producer, 'C' clerical error (effective at inception)
    change_kind_cd        char(1),
    change_eff_dt         datetime,
    old_producer_cd       varchar(10),
    old_prod_comm_pct     numeric(9,4),
    old_prod_comm_type_cd char(1),
    old_sub_producer_cd   varchar(10),
    old_sub_comm_pct      numeric(9,4),
    old_sub_comm_type_cd  char(1),
    old_addl_producer_cd  varchar(10),
    old_addl_comm_pct     numeric(9,4),
    old_addl_comm_type_cd char(1),
    userid_cd             varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd)
);

CREATE TABLE IF NOT EXISTS tpolmaint (
    wip_no                varchar(10) NOT NULL,
    wip_iteration_no      varchar(2)  NOT NULL,
    policy_iss_off_cd     varchar(10) NOT NULL,
    policy_no             varchar(10),
    certificate_no        int         NOT NULL DEFAULT 0,
    renewal_cert_no       varchar(6),
    endorsement_no        int         NOT NULL DEFAULT 0,
    change_cd             char(1),
    change_kind_cd        char(1),
    change_eff_dt         datetime,
    old_producer_cd       varchar(10),
    old_prod_comm_pct     numeric(9,4),
    old_prod_comm_type_cd char(1),
    old_sub_producer_cd   varchar(10),
    old_sub_comm_pct      numeric(9,4),
    old_sub_comm_type_cd  char(1),
    old_addl_producer_cd  varchar(10),
    old_addl_comm_pct     numeric(9,4),
    old_addl_comm_type_cd char(1),
    userid_cd             varchar(30),
    PRIMARY KEY (wip_no, wip_iteration_no, policy_iss_off_cd)
);
