-- Clients: the client master and the additional information fields of a client.

CREATE TABLE IF NOT EXISTS tclient (
    ref_group_cd       varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    last_name          varchar(90),
    -- national tax id (RUT), stored right-aligned in ten characters
    rut_no             varchar(15),
    PRIMARY KEY (ref_group_cd, client_no)
);

CREATE TABLE IF NOT EXISTS tclntinf (
    policy_iss_off_cd  varchar(10) NOT NULL,
    client_no          varchar(10) NOT NULL,
    field_key          varchar(40) NOT NULL,
    field_value        varchar(255),
    userid_cd          varchar(30),
    PRIMARY KEY (policy_iss_off_cd, client_no, field_key)
);
