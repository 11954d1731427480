-- Sales supervisors and sales campaigns of the producers, and the ones a policy was written with.

-- The sales supervisors who take a commission on a producer's business in a product.
CREATE TABLE IF NOT EXISTS tprodsupv (
    ref_group_cd       varchar(10) NOT NULL,
    producer_cd        varchar(10) NOT NULL,
    product_cd         varchar(10) NOT NULL,
    supervisor_cd      varchar(10) NOT NULL,
    supervisor_nm      varchar(90) NOT NULL,
    commission         numeric(10,4) NOT NULL DEFAULT 0,
    -- 'N': the policy screens may change the supervisor's share
    override_cd        char(1)     NOT NULL DEFAULT 'N',
    PRIMARY KEY (ref_group_cd, producer_cd, product_cd, supervisor_cd)
);

-- Sales campaigns: in a month of the year, business of a producer under a manager and department
-- brings in a related producer with a commission of its own.
CREATE TABLE IF NOT EXISTS tsalescamp (
    ref_group_cd       varchar(10) NOT NULL,
    producer_cd        varchar(10) NOT NULL,
    manager_cd         varchar(10) NOT NULL,
    dept_cd            varchar(10) NOT NULL,
    -- '01' to '12'
    camp_month         char(2)     NOT NULL,
    related_cd         varchar(10) NOT NULL,
    related_nm         varchar(90) NOT NULL,
    commission         numeric(10,4) NOT NULL DEFAULT 0,
    override_cd        char(1)     NOT NULL DEFAULT 'N',
    PRIMARY KEY (ref_group_cd, producer_cd, manager_cd, dept_cd, camp_month, related_cd)
);

-- The supervisors' commissions stored with a policy (and the WIP it was written in).
CREATE TABLE IF NOT EXISTS tpolsupv (
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL,
    renewal_cert_no    varchar(6)  NOT NULL,
    endorsement_no     int         NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    supervisor_cd      varchar(10) NOT NULL,
    commission         numeric(10,4) NOT NULL DEFAULT 0,
    -- the rest of what the commit sends: the kind ('P'), amount, source (NULL for none), system, user
    comm_type_cd       char(1),
    comm_amt           money,
    comm_src_cd        varchar(2),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_no, certificate_no, renewal_cert_no, endorsement_no, policy_iss_off_cd, wip_no,
                 wip_iteration_no, supervisor_cd)
);

-- The related producer of a sales campaign stored with a policy.
CREATE TABLE IF NOT EXISTS tpolsalescamp (
    policy_no          varchar(10) NOT NULL,
    certificate_no     int         NOT NULL,
    renewal_cert_no    varchar(6)  NOT NULL,
    endorsement_no     int         NOT NULL,
    policy_iss_off_cd  varchar(10) NOT NULL,
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    related_cd         varchar(10) NOT NULL,
    related_nm         varchar(90) NOT NULL,
    commission         numeric(10,4) NOT NULL DEFAULT 0,
    override_cd        char(1)     NOT NULL DEFAULT 'N',
    -- the rest of what the commit sends: the kind ('P'), amount, source (NULL for none), system, user
    comm_type_cd       char(1),
    comm_amt           money,
    comm_src_cd        varchar(2),
    src_sys_id         varchar(10),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_no, certificate_no, renewal_cert_no, endorsement_no, policy_iss_off_cd, wip_no,
                 wip_iteration_no, related_cd)
);
