-- The loss-history link of a policy in work: the master row of the WIP's loss-history requests,
-- marked while a commit of the general information has the WIP in work.
CREATE TABLE IF NOT EXISTS tdurlmastw (
    wip_no             varchar(10) NOT NULL,
    wip_iteration_no   varchar(2)  NOT NULL,
    -- 'Y' once a commit of the general information has taken the WIP into work
    in_work_fg         char(1)     NOT NULL DEFAULT 'N',
    status_dt          datetime,
    userid_cd          varchar(30),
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
    PRIMARY KEY (wip_no, wip_iteration_no)
);
