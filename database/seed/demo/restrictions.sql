-- The demo office's product list by rights group, and its users' data restrictions: the demo
-- user sees every policy of the company's producers; the Shanghai desk only the policies of the
-- Shanghai branch's producers.

INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', 'PRP01');
INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', 'LIA01');
INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', 'ENG01');
INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', 'CGO01');
INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', '0601');
INSERT INTO tgrpprod (ref_group_cd, group_id, product_cd) VALUES ('CHN001', 'DEMO', 'CBP01');

INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd) VALUES ('DEMO', '1', 'CHN');
INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) VALUES ('DEMO', '0', '001');
INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) VALUES ('DEMO', '0', '002');

INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, branch_cd, user_group_cd, user_nm)
VALUES ('CHN001', 'SHDESK', '2099-12-31T00:00:00.000', 'N', '002', 'DEMO', 'Shanghai Desk');
INSERT INTO tuserrestrict (userid_cd, restrict_kind_cd, company_cd) VALUES ('SHDESK', '1', 'CHN');
INSERT INTO tuserrestrlist (userid_cd, restrict_kind_cd, restrict_value) VALUES ('SHDESK', '0', '002');
