-- Demo producers with sales supervisors and sales campaigns, and demo clients whose own
-- producers (with their commissions) the general information takes for a new policy.

-- The demo producers are in good standing: a producer flag other than blank or 'N' keeps a
-- producer off new policies.
UPDATE tproducer SET status_cd = 'N' WHERE ref_group_cd = 'CHN001' AND producer_cd IN ('1', 'BRK001');

INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, status_cd, producer_type_cd, branch_cd,
                       producer_no, address_line_1, address_line_5, category_cd, prod_comm_type_cd, ind_org_ind,
                       policy_iss_off_cd, language_id, userid_cd)
VALUES ('CHN001', '2', 'Jing', 'Chen', 'N', '01', '001', 3, '7 Huaihai Road', 'Shanghai', 'A', 'CM', 'I', '001', 1,
        'DEMO');
INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, status_cd, producer_type_cd, branch_cd,
                       producer_no, address_line_1, address_line_5, category_cd, prod_comm_type_cd, ind_org_ind,
                       policy_iss_off_cd, language_id, userid_cd)
VALUES ('CHN001', '3', '', 'Pearl Delta Agency', 'N', '01', '002', 4, '30 Tianhe Road', 'Guangzhou', 'A', 'CM', 'O',
        '001', 1, 'DEMO');
-- Suspended: the policy screens refuse this producer.
INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, status_cd, producer_type_cd, branch_cd,
                       producer_no, address_line_1, address_line_5, category_cd, prod_comm_type_cd, ind_org_ind,
                       policy_iss_off_cd, language_id, userid_cd)
VALUES ('CHN001', '4', 'Tao', 'Xu', 'S', '01', '001', 5, '2 Zhongshan Road', 'Nanjing', 'A', 'CM', 'I', '001', 1,
        'DEMO');

-- Sales supervisors of the property product.
INSERT INTO tprodsupv (ref_group_cd, producer_cd, product_cd, supervisor_cd, supervisor_nm, commission, override_cd)
VALUES ('CHN001', '1', 'PRP01', 'SV01', 'Liu Yang', 2.5, 'N');
INSERT INTO tprodsupv (ref_group_cd, producer_cd, product_cd, supervisor_cd, supervisor_nm, commission, override_cd)
VALUES ('CHN001', '1', 'PRP01', 'SV02', 'Zhao Min', 1, 'N');
INSERT INTO tprodsupv (ref_group_cd, producer_cd, product_cd, supervisor_cd, supervisor_nm, commission, override_cd)
VALUES ('CHN001', '2', 'PRP01', 'SV03', 'He Ping', 1.5, 'N');
INSERT INTO tprodsupv (ref_group_cd, producer_cd, product_cd, supervisor_cd, supervisor_nm, commission, override_cd)
VALUES ('CHN001', 'BRK001', 'PRP01', 'SV04', 'Qian Lu', 1.25, 'Y');

-- A year-round campaign of the office's manager for producers 1 and 2.
INSERT INTO tsalescamp (ref_group_cd, producer_cd, manager_cd, dept_cd, camp_month, related_cd, related_nm,
                        commission, override_cd)
SELECT 'CHN001', p.producer_cd, '01', '', m.camp_month, p.related_cd, p.related_nm, p.commission, 'N'
FROM (SELECT '1' AS producer_cd, 'RP01' AS related_cd, 'Ma Jun' AS related_nm, 1 AS commission
      UNION ALL SELECT '2', 'RP02', 'Sun Li', 0.5) p,
     (SELECT '01' AS camp_month UNION ALL SELECT '02' UNION ALL SELECT '03' UNION ALL SELECT '04'
      UNION ALL SELECT '05' UNION ALL SELECT '06' UNION ALL SELECT '07' UNION ALL SELECT '08'
      UNION ALL SELECT '09' UNION ALL SELECT '10' UNION ALL SELECT '11' UNION ALL SELECT '12') m;

-- Clients with their own producers: an individual, a group with a booked-name history and an
-- organisation served by three producers.
INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, first_name, client_type_cd, contact_id,
                     remark_id, address_id, address2_id, registered_fg, client_status_fg, effective_dt,
                     prod1_cd, prod1_comm, prod1_comm_type, prod1_last_name, prod1_first_name, prod1_type_cd,
                     prod2_cd, prod2_comm, prod2_comm_type, prod2_last_name, prod2_first_name, prod2_type_cd)
VALUES ('CHN001', '8000006', '001', 'Zhou', 'Hui', '02', 0, 0, 0, 0, 'Y', 'A', '2021-09-01T00:00:00.000',
        '1', 7.5, 'P', 'Zhang', 'Wei', '01', '2', 5, 'A', 'Chen', 'Jing', '01');
INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, client_type_cd, contact_id, remark_id,
                     address_id, address2_id, registered_fg, client_status_fg, effective_dt,
                     prod1_cd, prod1_comm, prod1_comm_type, prod1_last_name, prod1_first_name, prod1_type_cd)
VALUES ('CHN001', '8000007', '001', 'Pearl River Holdings', '03', 0, 0, 0, 0, 'Y', 'A', '2016-01-01T00:00:00.000',
        '2', 10, 'P', 'Chen', 'Jing', '01');
INSERT INTO tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, policy_iss_off_cd, client_nm)
VALUES ('CHN001', '8000007', '2016-01-01T00:00:00.000', '', 0, '001', 'Pearl River Trading Group');
INSERT INTO tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, policy_iss_off_cd, client_nm)
VALUES ('CHN001', '8000007', '2023-04-01T00:00:00.000', '', 0, '001', 'Pearl River Holdings');
INSERT INTO tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, policy_iss_off_cd, client_nm)
VALUES ('CHN001', '8000007', '2020-05-01T00:00:00.000', 'P2020001', 0, '001', 'Pearl River Trading Group Ltd');
INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, client_type_cd, contact_id, remark_id,
                     address_id, address2_id, registered_fg, client_status_fg, effective_dt,
                     prod1_cd, prod1_comm, prod1_comm_type, prod1_last_name, prod1_first_name, prod1_type_cd,
                     prod2_cd, prod2_comm, prod2_comm_type, prod2_last_name, prod2_first_name, prod2_type_cd,
                     prod3_cd, prod3_comm, prod3_comm_type, prod3_last_name, prod3_first_name)
VALUES ('CHN001', '8000008', '001', 'Yangtze Cold Chain Co', '04', 0, 0, 0, 0, 'Y', 'A', '2018-03-01T00:00:00.000',
        '3', 6, 'P', 'Pearl Delta Agency', '', '01', 'BRK001', 4, 'P', 'Eastern Harbour Brokers Ltd', '', 'DM',
        '2', 2, 'A', 'Chen', 'Jing');
INSERT INTO tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, policy_iss_off_cd, client_nm)
VALUES ('CHN001', '8000008', '2018-03-01T00:00:00.000', '', 0, '001', 'Yangtze Cold Chain Co');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no)
VALUES ('001', 'E', 'ZHOU', 'CHN001', '8000006');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no)
VALUES ('001', 'E', 'PEARL RIVER HOLDINGS', 'CHN001', '8000007');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no)
VALUES ('001', 'E', 'YANGTZE COLD CHAIN CO', 'CHN001', '8000008');
