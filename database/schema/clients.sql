-- Clients: the client master with its addresses, dated names, e-mails and links, and the
-- additional information fields of a client.

-- One row per client of a reference group. Numbers come from tnextnum; the office is where the
-- client was made. Producer names and types are those of the client's default producers.
CREATE TABLE IF NOT EXISTS tclient (
    ref_group_cd       varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    last_name          varchar(90),
    -- national tax id (RUT), stored right-aligned in ten characters
    rut_no             varchar(15),
    policy_iss_off_cd  varchar(10),
    local_name         varchar(90),
    first_name         varchar(45),
    middle_initial     varchar(2),
    -- "02" individual, "03" group, "04" organisation
    client_type_cd     varchar(3),
    remark_id          int,
    contact_id         int,
    address_id         int,
    address2_id        int,
    client_extra_cd    varchar(3),
    client_extra_no    varchar(15),
    prod1_cd           varchar(10),
    prod1_comm         numeric(10,4),
    prod1_comm_type    char(1),
    prod1_last_name    varchar(45),
    prod1_first_name   varchar(45),
    prod1_type_cd      varchar(2),
    prod2_cd           varchar(10),
    prod2_comm         numeric(10,4),
    prod2_comm_type    char(1),
    prod2_last_name    varchar(45),
    prod2_first_name   varchar(45),
    prod2_type_cd      varchar(2),
    prod3_cd           varchar(10),
    prod3_comm         numeric(10,4),
    prod3_comm_type    char(1),
    prod3_last_name    varchar(45),
    prod3_first_name   varchar(45),
    home_phone         varchar(25),
    home_fax           varchar(25),
    home_beeper        varchar(25),
    work_phone         varchar(25),
    work_fax           varchar(25),
    work_beeper        varchar(25),
    mobile1            varchar(25),
    mobile2            varchar(25),
    -- individuals
    title              varchar(45),
    salary             numeric(12,2),
    birth_dt           datetime,
    indiv_text1        varchar(45),
    sex                char(1),
    marital_status     varchar(25),
    indiv_text2        varchar(45),
    indiv_text3        varchar(30),
    race_cd            varchar(30),
    indiv_number       int,
    indiv_code1        varchar(20),
    indiv_code2        varchar(20),
    indiv_code3        varchar(20),
    indiv_code4        varchar(20),
    occupation_cd      varchar(45),
    national_id_no     varchar(45),
    company_name       varchar(90),
    hired_dt           datetime,
    occupation         varchar(50),
    ss_no              varchar(25),
    -- groups and organisations
    total_sales        numeric(12,2),
    industry_class_cd  varchar(45),
    sub_sic_cd         varchar(45),
    sic_cd             varchar(45),
    duns_no            varchar(45),
    employee_count     int,
    wages              numeric(15,2),
    inception_dt       datetime,
    major_client_group_cd  varchar(10),
    nature_of_business_cd  varchar(4),
    form_of_business_cd    varchar(3),
    base_country_cd        varchar(3),
    customer_segment   varchar(25),
    registration_no    varchar(25),
    business_scope     varchar(25),
    website            varchar(25),
    major_shareholders varchar(25),
    paid_in_capital    numeric(12,2),
    -- flags: "Y"/"N"; the status "E" stops new business for the client
    tax_exempt_fg      char(1),
    registered_fg      varchar(1),
    client_status_fg   char(1),
    effective_dt       datetime,
    -- customer relationship
    customer_since_dt  datetime,
    preferred_language_cd  varchar(10),
    customer_level     varchar(25),
    gpw_actual         numeric(12,2),
    gpw_budget         numeric(12,2),
    satisfaction_score varchar(25),
    loyalty_index      varchar(25),
    behavior_mode      varchar(25),
    bank_cd            varchar(25),
    credit_card_no     varchar(25),
    credit_card_exp_dt datetime,
    credit_card_status varchar(25),
    credit_card_cd     varchar(25),
    method_of_payment  varchar(25),
    dont_mail_mktg_fg  char(1),
    userid_cd          varchar(30),
    -- moved on by every save of the client screen, with who saved and when: a save of a version
    -- another user has saved over since is refused
    row_version        int NOT NULL DEFAULT 0,
    last_upd_user      varchar(30),
    last_upd_dt        datetime,
    PRIMARY KEY (ref_group_cd, client_no)
);

-- Serves the client name search, a prefix of last_name within a reference group, on every store:
-- the search is the range last_name >= prefix AND last_name < the prefix raised by one
-- (engine/prefix_range.h), rows in name order. A LIKE pattern cannot use it on SQLite.
CREATE INDEX IF NOT EXISTS tclient_name ON tclient (ref_group_cd, last_name, client_no);
-- The client search without a name prefix lists the office's clients.
CREATE INDEX IF NOT EXISTS tclient_office ON tclient (policy_iss_off_cd, client_no);

-- The client search's name keys: each client's English ("E") and local ("L") name upper-cased,
-- written by the client save, so that a case-blind name prefix is a range on this key.
CREATE TABLE IF NOT EXISTS tclntkey (
    policy_iss_off_cd  varchar(10) NOT NULL,
    name_kind_cd       char(1)     NOT NULL,
    name_key           varchar(90) NOT NULL,
    ref_group_cd       varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    PRIMARY KEY (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no)
);
CREATE INDEX IF NOT EXISTS tclntkey_client ON tclntkey (ref_group_cd, client_no);

-- A client's addresses by key: the client row points at its main (address_id) and second
-- (address2_id) address. The rows of the client's address list ("L") carry its list key, their
-- order and the mailing flag ("1" the mailing address, which is also the main address).
CREATE TABLE IF NOT EXISTS taddrs (
    address_id         int         NOT NULL,
    policy_iss_off_cd  varchar(10),
    client_no          varchar(10) NOT NULL,
    -- "1" main, "2" second address
    address_type_cd    char(1)     NOT NULL,
    street_no          varchar(10),
    address_line1      varchar(45),
    address_line2      varchar(45),
    address_line3      varchar(45),
    city               varchar(45),
    city_cd            varchar(10),
    district           varchar(45),
    district_cd        varchar(10),
    province           varchar(45),
    province_cd        varchar(10),
    postal_cd          varchar(15),
    country            varchar(45),
    region_cd          varchar(3),
    location_cd        varchar(3),
    address_list_id    int,
    sequence_no        int,
    mailing_fg         char(1),
    owner_kind_cd      char(1),
    ref_group_cd       varchar(10),
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    PRIMARY KEY (address_id)
);

-- The key of each client's address list, one per issuing office and client.
CREATE TABLE IF NOT EXISTS taddrlist (
    address_list_id    int         NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    PRIMARY KEY (address_list_id),
    UNIQUE (policy_iss_off_cd, client_no)
);

-- Names of groups and organisations over time: a dated name holds from its effective date;
-- a booked name (policy_no not blank) is the one a policy and certificate were written under.
CREATE TABLE IF NOT EXISTS tclntname (
    ref_group_cd       varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    effective_dt       datetime    NOT NULL,
    policy_no          varchar(10) NOT NULL DEFAULT '',
    cert_no            int         NOT NULL DEFAULT 0,
    policy_iss_off_cd  varchar(10),
    client_nm          varchar(90) NOT NULL,
    PRIMARY KEY (ref_group_cd, client_no, effective_dt, policy_no, cert_no)
);

-- The e-mail addresses of a client.
CREATE TABLE IF NOT EXISTS tphone (
    policy_iss_off_cd  varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    ref_group_cd       varchar(10),
    home_email         varchar(45),
    work_email         varchar(45),
    userid_cd          varchar(30),
    src_sys_id         varchar(2),
    PRIMARY KEY (policy_iss_off_cd, client_no)
);

-- A client under its parent client (the client link tree).
CREATE TABLE IF NOT EXISTS tlink (
    policy_iss_off_cd  varchar(10) NOT NULL,
    parent_client_no   varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    userid_cd          varchar(30),
    PRIMARY KEY (policy_iss_off_cd, parent_client_no, client_no)
);

-- Contact persons by list: the owner's kind ("C" client), office, group and list key, one row
-- per person in list order. A client row carries its list key (contact_id).
CREATE TABLE IF NOT EXISTS tcontact (
    owner_kind_cd      char(1)     NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    ref_group_cd       varchar(10) NOT NULL,
    contact_id         int         NOT NULL,
    row_no             int         NOT NULL,
    last_name          varchar(45) NOT NULL,
    middle_initial     varchar(2),
    first_name         varchar(45),
    comments           varchar(45),
    title_cd           char(1),
    -- 0 male, 1 female, NULL not known
    gender_cd          int,
    business_dept      varchar(255),
    decision_type      varchar(255),
    src_sys_id         varchar(2),
    userid_cd          varchar(30),
    -- A producer's contacts: its code, the second key, the key of its numbers (tcontphn) and
    -- its position.
    owner_cd           varchar(10),
    second_key         int,
    phone_key          int,
    position_cd        char(1),
    PRIMARY KEY (owner_kind_cd, policy_iss_off_cd, ref_group_cd, contact_id, row_no)
);

-- The ten numbers of one producer contact, by its phone key.
CREATE TABLE IF NOT EXISTS tcontphn (
    ref_group_cd       varchar(10) NOT NULL,
    phone_key          int         NOT NULL,
    home_fax           varchar(15),
    work_fax           varchar(15),
    home_phone         varchar(15),
    work_phone         varchar(15),
    home_beeper        varchar(15),
    work_beeper        varchar(15),
    home_mobile        varchar(15),
    work_mobile        varchar(15),
    home_email         varchar(45),
    work_email         varchar(45),
    PRIMARY KEY (ref_group_cd, phone_key)
);

CREATE TABLE IF NOT EXISTS tclntinf (
    policy_iss_off_cd  varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    field_key          varchar(40) NOT NULL,
    field_value        varchar(255),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_iss_off_cd, client_no, field_key)
);

-- Prospects: parties quoted for that are not (yet) clients; client_no is filled once one is.
CREATE TABLE IF NOT EXISTS tprospect (
    policy_iss_off_cd  varchar(10) NOT NULL,
    prospect_no        varchar(10) NOT NULL,
    master_prospect_no varchar(10),
    client_no          varchar(10),
    last_name          varchar(90),
    local_name         varchar(90),
    major_client_group_cd  varchar(10),
    telephone          varchar(25),
    last_name_key      varchar(90),
    local_name_key     varchar(90),
    -- What Copy Prospect To Client takes into the new client; telephone is the work phone.
    address_line1      varchar(45),
    address_line2      varchar(45),
    address_line3      varchar(45),
    postal_cd          varchar(15),
    location_cd        varchar(3),
    industry_class_cd  varchar(45),
    nature_of_business_cd  varchar(4),
    employee_count     varchar(45),
    base_country_cd    varchar(3),
    home_phone         varchar(25),
    work_fax           varchar(25),
    mobile_phone       varchar(25),
    PRIMARY KEY (policy_iss_off_cd, prospect_no)
);
CREATE INDEX IF NOT EXISTS tprospect_name_key ON tprospect (policy_iss_off_cd, last_name_key);
CREATE INDEX IF NOT EXISTS tprospect_local_key ON tprospect (policy_iss_off_cd, local_name_key);
