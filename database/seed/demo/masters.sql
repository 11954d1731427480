-- The demo master policy P000000006 of the property product with its two underlying policies:
-- P000000005 (in policies.sql) and P000000007 below. The master is offered to new business for
-- linking as an underlyer.
INSERT INTO tmastpol_chl (product_cd, policy_no) VALUES ('PRP01', 'P000000006');

INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000009', '1', 'CHN001', 'P000000007', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-05-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-05-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-05-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', 'U', 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd)
VALUES ('001', 'W900000009', '1', 'P000000007', 0, 0, '000000', 'N', 'NS', 'PRP01');
INSERT INTO tmasterpolw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                         endorsement_no, master_policy_no, src_sys_id, userid_cd, master_pol_fg)
VALUES ('W900000009', '1', '001', 'P000000007', 0, '000000', 0, 'P000000006', 'CL', 'DEMO', 'Y');
