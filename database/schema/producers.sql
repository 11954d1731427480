-- Producers (agents and brokers): the producer master, its e-mail addresses, its commission rates
-- per product and its links to other producers.

-- The producer master. Columns in the order the producer read returns them; the carried columns
-- (colNN_*) have no screen of their own and travel unchanged between the read and the writes.
CREATE TABLE IF NOT EXISTS tproducer (
    ref_group_cd         varchar(10) NOT NULL,
    producer_cd          varchar(10) NOT NULL,
    first_name           varchar(45),
    last_name            varchar(45) NOT NULL,
    agreement_dt         datetime,
    cancel_dt            datetime,
    status_cd            varchar(3),
    producer_type_cd     varchar(2),
    branch_cd            varchar(3),
    col9_text            varchar(45),
    bond_amt             money,
    overdue_days         int,
    credit_term          float,
    col13_text           varchar(15),
    col14_text           varchar(10),
    -- 'N' net or 'G' gross
    net_gross_ind        char(1),
    col16_no             int,
    -- the producer's remark text (ttext, type 'P'); 0 when none
    remark_id            int,
    home_fax             varchar(25),
    work_fax             varchar(25),
    home_phone           varchar(25),
    work_phone           varchar(25),
    home_beeper          varchar(25),
    work_beeper          varchar(25),
    home_mobile          varchar(25),
    work_mobile          varchar(25),
    -- internal number: owner of the producer's typed addresses
    producer_no          int         NOT NULL,
    address_line_1       varchar(45),
    address_line_2       varchar(45),
    address_line_4       varchar(45),
    col30_text           varchar(45),
    col31_text           varchar(15),
    -- last address line (the city)
    address_line_5       varchar(45),
    -- 'S': the producer's code is typed, not numbered
    category_cd          varchar(2),
    col34_text           varchar(20),
    credit_reject_cd     varchar(2),
    credit_limit         int,
    bond_type_cd         varchar(2),
    bond_validity        smallint,
    tax_appl_ind         char(1),
    col40_flag           char(1),
    credit_flag          char(1),
    register_dt          datetime,
    col43_flag           char(1),
    col44_flag           char(1),
    col45_cd             varchar(3),
    agr_lic_no           varchar(10),
    issue_company_cd     varchar(6),
    alt_last_name        varchar(45),
    alt_first_name       varchar(45),
    col50_text           varchar(2),
    -- 'DM': the policy screens keep the producer's commission closed
    prod_comm_type_cd    varchar(2),
    address_line_3       varchar(45),
    col53_text           varchar(10),
    col54_text           varchar(45),
    col55_text           varchar(10),
    col56_text           varchar(10),
    col57_dt             datetime,
    -- 'I' individual or 'O' organisation
    ind_org_ind          char(1)     NOT NULL,
    corp_nominee         varchar(45),
    bus_reg_no           varchar(45),
    -- tax id (RUT), stored as typed, without surrounding blanks
    rut_no               varchar(15),
    policy_iss_off_cd    varchar(10),
    language_id          int,
    userid_cd            varchar(30),
    src_sys_id           char(2),
    PRIMARY KEY (ref_group_cd, producer_cd)
);

CREATE UNIQUE INDEX IF NOT EXISTS tproducer_no ON tproducer (producer_no);

-- E-mail addresses of a producer, one row per producer.
CREATE TABLE IF NOT EXISTS tphonref (
    ref_group_cd         varchar(10) NOT NULL,
    producer_cd          varchar(10) NOT NULL,
    home_email           varchar(45),
    work_email           varchar(45),
    policy_iss_off_cd    varchar(10),
    userid_cd            varchar(30),
    src_sys_id           char(2),
    PRIMARY KEY (ref_group_cd, producer_cd)
);

-- Commission rates and limits of a producer per product and working-as role.
CREATE TABLE IF NOT EXISTS tprodcom (
    ref_group_cd         varchar(10) NOT NULL,
    producer_cd          varchar(10) NOT NULL,
    product_cd           varchar(10) NOT NULL,
    -- 'M' master, 'S' sub, 'A' both; blank when none was chosen
    working_as_cd        varchar(1)  NOT NULL,
    -- 'P' percent or 'A' amount
    comm_type_cd         char(1)     NOT NULL,
    commission           numeric(15,4),
    renewal_comm         numeric(15,4),
    auth_limit           money,
    quota                money,
    userid_cd            varchar(30),
    src_sys_id           char(2),
    -- where the rate comes from, handed on with the default rate it proposes
    comm_src_cd          varchar(2),
    PRIMARY KEY (ref_group_cd, producer_cd, product_cd, working_as_cd)
);

-- Links between producers (parent producer, linked producer, link type).
CREATE TABLE IF NOT EXISTS tprdrlnk (
    ref_group_cd         varchar(10) NOT NULL,
    producer_cd          varchar(10) NOT NULL,
    linked_producer_cd   varchar(10) NOT NULL,
    link_type_cd         varchar(4),
    userid_cd            varchar(30),
    PRIMARY KEY (ref_group_cd, producer_cd, linked_producer_cd)
);

-- Typed addresses of an owner (owner type 'P': a producer, by its producer_no), in list order.
-- A home-country address keeps its district by code, a foreign one by name.
CREATE TABLE IF NOT EXISTS taddr (
    ref_group_cd         varchar(6)  NOT NULL,
    owner_type_cd        char(1)     NOT NULL,
    owner_no             int         NOT NULL,
    address_seq_no       int         NOT NULL,
    addr_type_cd         varchar(2),
    address_line_1       varchar(45) NOT NULL,
    address_line_2       varchar(45),
    address_line_3       varchar(45),
    city_nm              varchar(45),
    province_cd          varchar(10),
    district_cd          varchar(10),
    postal_cd            varchar(10),
    country_cd           varchar(3),
    -- 'Y' the owner's mailing address
    mail_fg              char(1)     NOT NULL,
    province_nm          varchar(45),
    district_nm          varchar(45),
    userid_cd            varchar(30),
    PRIMARY KEY (ref_group_cd, owner_type_cd, owner_no, address_seq_no)
);

-- A producer's withholding tax by month: yymm is the year and month as YYMM (leading zeros dropped).
CREATE TABLE IF NOT EXISTS tprodwtax (
    ref_group_cd         varchar(10) NOT NULL,
    producer_cd          varchar(10) NOT NULL,
    yymm                 int         NOT NULL,
    tax_amt              money,
    PRIMARY KEY (ref_group_cd, producer_cd, yymm)
);

-- A producer's reserve: the bank guarantee, the net premium issued and the money received.
CREATE TABLE IF NOT EXISTS tprodres (
    ref_group_cd         varchar(10) NOT NULL,
    producer_cd          varchar(10) NOT NULL,
    bank_guarantee       money,
    total_net_prem       money,
    total_money_recv     money,
    src_sys_id           char(2),
    userid_cd            varchar(30),
    PRIMARY KEY (ref_group_cd, producer_cd)
);

-- A producer's bio data. Row 0 holds the personal data; each further row (bio_no from 1) one
-- qualification with its location(s) and date, one row per qualification code.
CREATE TABLE IF NOT EXISTS tprdrbio (
    ref_group_cd         varchar(10) NOT NULL,
    producer_cd          varchar(10) NOT NULL,
    bio_no               int         NOT NULL,
    qual_cd              varchar(2),
    qual_location        varchar(35),
    qual_dt              datetime,
    birth_dt             datetime,
    sex_cd               varchar(10),
    occupation_cd        varchar(10),
    -- 'Y' full time, 'N' part time, blank when neither was chosen
    full_time_fg         char(1),
    passport_no          varchar(7),
    card_id              varchar(11),
    policy_iss_off_cd    varchar(10),
    src_sys_id           char(2),
    userid_cd            varchar(30),
    PRIMARY KEY (ref_group_cd, producer_cd, bio_no)
);
