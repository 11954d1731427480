-- Office profile and user profile: the defaults a session starts with, password expiry
-- and suspension of a user; the menu rights of the rights groups.

CREATE TABLE IF NOT EXISTS toffprof (
    pol_iss_off_cd      varchar(10) NOT NULL PRIMARY KEY,
    pol_iss_off_sub_cd  varchar(2),
    repl_iss_off_cd     varchar(10),
    iss_comp_cd         varchar(6),
    currency_cd         varchar(3),
    manager_cd          varchar(2),
    manager_type_cd     varchar(1),
    country_cd          varchar(10),
    language_id         int,
    pol_iss_off_name    varchar(60)
);

-- One row per reference group and user: the user's profile. Blank default columns leave the
-- office profile's value in force. On PostgreSQL the user id is the login's (lower-case) role.
CREATE TABLE IF NOT EXISTS tuserid (
    ref_group_cd        varchar(6)  NOT NULL,
    userid_cd           varchar(30) NOT NULL,
    password_exp_date   datetime,
    user_suspend_fg     char(1)     NOT NULL DEFAULT 'N',
    pol_iss_off_cd      varchar(10),
    pol_iss_off_sub_cd  varchar(2),
    iss_comp_cd         varchar(6),
    country_cd          varchar(10),
    prodn_src_cd        varchar(2),
    manager_cd          varchar(2),
    manager_type_cd     varchar(1),
    language_id         int,
    branch_cd           varchar(3),
    -- the rights group (taccess.group_id) the server decides the user's rights by
    user_group_cd       varchar(30),
    user_type_cd        varchar(4),
    user_nm             varchar(60),
    user_initial        varchar(5),
    user_comp_cd        varchar(10),
    dept_cd             varchar(30),
    sub_branch_cd       varchar(5),
    -- override authority: '1' held, up to the amount
    override_fg         char(1)     NOT NULL DEFAULT '0',
    override_amt        money,
    address_line1       varchar(45),
    address_line2       varchar(45),
    address_line3       varchar(45),
    city_nm             varchar(45),
    state_nm            varchar(45),
    zip_cd              varchar(15),
    addr_country_nm     varchar(45),
    phone_no            varchar(20),
    fax_no              varchar(20),
    PRIMARY KEY (ref_group_cd, userid_cd)
);

-- Security details: one row per menu item a rights group holds in a program. Item names are
-- compared exactly (case and blanks count).
CREATE TABLE IF NOT EXISTS taccess (
    ref_group_cd  varchar(6)  NOT NULL,
    group_id      varchar(30) NOT NULL,
    app_name      varchar(30) NOT NULL,
    item_name     varchar(40) NOT NULL,
    PRIMARY KEY (ref_group_cd, group_id, app_name, item_name)
);

-- How often the profiles and the rights (tuserid, taccess) have changed: one row, moved on by the
-- store with every change to them, so that a session rereads them only after one.
CREATE TABLE IF NOT EXISTS tsecurity_change (
    change_no  bigint NOT NULL
);

-- Security details of a user: the user group the reinsurance component works under, by reference
-- group and user.
CREATE TABLE IF NOT EXISTS tsecurty (
    ref_group_cd   varchar(6)  NOT NULL,
    userid_cd      varchar(30) NOT NULL,
    user_group_cd  varchar(30),
    PRIMARY KEY (ref_group_cd, userid_cd)
);
