-- What the cover-note checks of Save/Quote/Bind read besides the producer's reserve (tprodres):
-- the vehicles of a policy with their registrations, the products whose policies are placed with
-- reinsurers, the payment numbers recorded for a WIP; and a cover note's validity.

-- The vehicles on risk of a WIP, each with its registration number once known.
CREATE TABLE IF NOT EXISTS tvehiclew (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    vehicle_no         int         NOT NULL,
    vehicle_desc       varchar(60),
    registration_no    varchar(15),
    PRIMARY KEY (wip_no, wip_iteration_no, vehicle_no)
);

-- The vehicles as issued, by bound WIP (see tpolkey).
CREATE TABLE IF NOT EXISTS tvehicle (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    vehicle_no         int         NOT NULL,
    vehicle_desc       varchar(60),
    registration_no    varchar(15),
    PRIMARY KEY (wip_no, wip_iteration_no, vehicle_no)
);

-- Whether a product's policies are placed with reinsurers, from its effective date on.
CREATE TABLE IF NOT EXISTS tprodri (
    ref_group_cd       varchar(6)  NOT NULL,
    product_cd         varchar(10) NOT NULL,
    eff_dt             datetime    NOT NULL,
    ri_fg              char(1)     NOT NULL DEFAULT 'N',
    PRIMARY KEY (ref_group_cd, product_cd, eff_dt)
);

-- The payment numbers recorded against a WIP's premium, in the order they were paid.
CREATE TABLE IF NOT EXISTS tpolpayno (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    policy_iss_off_cd  varchar(10),
    payment_seq_no     int         NOT NULL,
    payment_dt         datetime,
    payment_no         varchar(20) NOT NULL,
    payment_amt        money,
    -- why the payment was made (the payment history shows it)
    reason_cd          varchar(10),
    PRIMARY KEY (wip_no, wip_iteration_no, payment_seq_no)
);

-- A cover note's validity: the days it stays valid from its recording, one row a WIP iteration.
CREATE TABLE IF NOT EXISTS tcvrnotevalidity (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    proposal_dt        datetime,
    -- "HC": a hold-cover note
    status_cd          varchar(2),
    validity_days      int         NOT NULL,
    policy_no          varchar(10),
    certificate_no     int         NOT NULL DEFAULT 0,
    renewal_cert_no    varchar(6),
    endorsement_no     int         NOT NULL DEFAULT 0,
    policy_iss_off_cd  varchar(10),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    trans_type_cd      varchar(2),
    recorded_dt        datetime,
    PRIMARY KEY (wip_no, wip_iteration_no)
);
